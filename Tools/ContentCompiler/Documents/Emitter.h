#pragma once

#include <string>

#include "Tools/ContentCompiler/Documents/PartBuilder.h"

namespace content {

/// Writes path.plist, the list of a particle effect, and its picture path.png.
void writeEmitter(const Library& library, PartBuilder& builder, const std::string& path, Fields& source);

}  // namespace content
