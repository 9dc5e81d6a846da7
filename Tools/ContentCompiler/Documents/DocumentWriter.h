#pragma once

#include <string>

#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

class JobContext;

/// Writes folder/name.fl with its atlases, its frame sounds and the folder's "document.set".
void writeDocument(JobContext& context, const std::string& folder, const std::string& name, Part root);

}  // namespace content
