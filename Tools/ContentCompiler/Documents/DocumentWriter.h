#pragma once

#include <string>
#include <vector>

#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

class JobContext;

struct NamedDocument {
    std::string name;
    Part root;
};

/// Writes folder/name.fl for each, the one atlas that they share, their frame sounds and the folder's
/// "document.set".
void writeDocuments(JobContext& context, const std::string& folder, const std::string& atlasName,
                    std::vector<NamedDocument> documents);

}  // namespace content
