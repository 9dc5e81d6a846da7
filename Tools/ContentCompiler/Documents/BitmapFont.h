#pragma once

#include <string>

#include "Tools/ContentCompiler/Source/Library.h"

namespace content {

/// Writes path.fnt and path.png: the characters of "chars" in display lettering, at the size that text fields
/// take for a bitmap font's own.
void writeBitmapFont(const Library& library, const std::string& path, Fields& source);

}  // namespace content
