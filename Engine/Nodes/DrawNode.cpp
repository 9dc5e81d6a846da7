/*
 * Figures become triangles as they are added, and `draw` hands the whole list to the renderer in
 * one call.
 */
#include "Engine/Nodes/DrawNode.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

ColorFloat paint(ColorFloat color) {
    // Limited before the multiplication: red 2 at alpha 0.5 gives 0.5, not 1.
    const auto limit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
    return premultiplied({limit(color.r), limit(color.g), limit(color.b), limit(color.a)});
}

}  // namespace

void DrawNode::addPolygon(std::span<const Point> outline, ColorFloat color) {
    appendPolygon(triangles_, outline, paint(color));
}

void DrawNode::addLine(std::span<const Point> points, float width, ColorFloat color) {
    appendLine(triangles_, points, width, paint(color));
}

void DrawNode::draw(Renderer& renderer) {
    renderer.drawTriangles(triangles_, drawTransform(), {.blend = blend_});
}

}  // namespace engine
