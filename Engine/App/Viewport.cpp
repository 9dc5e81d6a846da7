/*
 * Fits the world into the frame and maps pixels back through the same numbers.
 */
#include "Engine/App/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::fit(Size world, Size frame) {
    // At least one pixel each way keeps scale above 0, as toWorld divides by it.
    frame = {std::max(frame.width, 1.f), std::max(frame.height, 1.f)};
    // A 960 x 640 world in 1920 x 1080 pixels: min(2, 1.6875) shows 1620 x 1080 at (150, 0).
    const float scale = std::min(frame.width / world.width, frame.height / world.height);
    const Size shown(std::round(world.width * scale), std::round(world.height * scale));
    const Point origin(std::floor((frame.width - shown.width) / 2),
                       std::floor((frame.height - shown.height) / 2));
    return {frame, {origin, shown}, scale};
}

Point Viewport::toWorld(Point pixel) const {
    return (Point(pixel.x, frame.height - pixel.y) - area.origin) / scale;
}

}  // namespace engine
