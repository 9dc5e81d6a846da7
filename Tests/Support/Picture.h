#pragma once

#include <iosfwd>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Render/Image.h"

namespace engine {

/// How GoogleTest shows a colour.
void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine

namespace support {

/// A drawn frame, looked at by places in world space.
struct Picture {
    engine::Image image;
    float pixelsPerUnit = 1;

    engine::Color at(float x, float y) const;
    engine::Color at(engine::Point place) const { return at(place.x, place.y); }

    /// The box around everything that differs from the background; of size 0 when nothing does.
    engine::Rect inkBounds(engine::Color background = engine::kBlack) const;
};

/// Whether no channel differs by more than rounding explains.
bool isNear(engine::Color a, engine::Color b, int tolerance = 2);

/// An image of one colour, given with straight alpha.
engine::Image filledImage(int width, int height, engine::ColorAlpha color);

}  // namespace support
