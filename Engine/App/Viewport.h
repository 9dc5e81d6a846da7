#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

/// Where the world appears in the frame: whole, as large as fits, with its proportions kept, in the middle.
struct Viewport {
    Size frame;       ///< in pixels
    Rect area;        ///< whole pixels, from the frame's lower left corner
    float scale = 1;  ///< pixels to a design unit

    static Viewport fit(Size world, Size frame);

    /// From pixels measured from the frame's upper left corner, as windows report them.
    Point toWorld(Point pixel) const;
};

}  // namespace engine
