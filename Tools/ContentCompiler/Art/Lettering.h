#pragma once

#include <string>

#include "Tools/ContentCompiler/Source/Value.h"

namespace content {

/// Words set in the house face, as outlines.
struct Letters {
    std::string path;  ///< SVG path data; the capitals are centred on y = 0
    double width = 0;  ///< of the longest line
};

enum class Alignment { Left, Centre, Right };

/// Sets the lines so that they start at, are centred on or end at x = 0. A `wrap` of 0 breaks no line.
Letters setLetters(const std::string& text, double fontSize, Alignment alignment, double wrap);

/// Reads an "align" key.
Alignment alignmentOf(const Value& name);

/// The markup of display lettering, styled by the keys font, color, outline, width, wrap and align. It still
/// holds palette paints, so it has to pass through the SvgExpander.
std::string letteringMarkup(const std::string& text, Fields& style);

}  // namespace content
