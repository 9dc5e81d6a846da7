/*
 * Both layers draw a single quad with premultiplied colours. The shared `draw` asks the virtual
 * `quad` for it, so the gradient only has to recolour the corners.
 */
#include "Engine/Nodes/ColorLayer.h"

#include <cmath>

#include "Engine/Render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(ColorAlpha color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

ColorLayer::ColorLayer(ColorAlpha color, Size size) : ColorLayer(color) {
    Node::setContentSize(size);
}

Quad ColorLayer::quad() const {
    return Quad::of({{}, getContentSize()}, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.drawQuad(quad(), drawTransform(), {.blend = blend_});
}

GradientLayer::GradientLayer(ColorAlpha start, ColorAlpha end, Point direction)
    : ColorLayer(ColorAlpha()), start_(start), end_(end), direction_(direction.normalized()) {}

Quad GradientLayer::quad() const {
    const ColorFloat start = premultiplied(start_.rgb(), start_.a);
    const ColorFloat end = premultiplied(end_.rgb(), end_.a);
    // The largest value that a corner's dot product can have, which brings the shares below to the
    // range 0 to 1.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    const auto shade = [&](ColorFloat& color, Point corner) {
        // For the direction (0, -1) the upper corners get (-1 / 1 + 1) / 2 = 0, the start colour,
        // and the lower ones 1, the end colour. Along a diagonal the two corners beside it get
        // 0.5.
        const float share = (corner.dot(direction_) / reach + 1) / 2;
        // Multiplied, because the quad already carries the node's own tint.
        color.r *= std::lerp(start.r, end.r, share);
        color.g *= std::lerp(start.g, end.g, share);
        color.b *= std::lerp(start.b, end.b, share);
        color.a *= std::lerp(start.a, end.a, share);
    };

    Quad result = ColorLayer::quad();
    shade(result.bottomLeft.color, {-1, -1});
    shade(result.bottomRight.color, {1, -1});
    shade(result.topLeft.color, {-1, 1});
    shade(result.topRight.color, {1, 1});
    return result;
}

}  // namespace engine
