#pragma once

#include "Tools/ContentCompiler/Art/Image.h"
#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

/// A drawing as pixels for an atlas, and the box of the part's own space that they cover.
struct Sprite {
    Image image;
    Box box;
};

/// Renders finely enough to stay sharp in a window of twice the design size, and trims the empty margin.
/// `zoom` is the scale at which the drawing is shown.
Sprite spriteOf(const Drawing& drawing, double zoom, const SourceLocation& where);

/// A whole part at rest as one image of a pixel per unit, centred on the origin, for screens that load it as
/// a file.
Image flatten(const Part& root);

}  // namespace content
