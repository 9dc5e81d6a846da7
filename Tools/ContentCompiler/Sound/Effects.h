#pragma once

#include <string>

namespace content {

class JobContext;

/// Writes "sound/<name>.wav" for each recipe in a YAML file; docs/content.md describes them.
void compileEffects(JobContext& context, const std::string& source);

}  // namespace content
