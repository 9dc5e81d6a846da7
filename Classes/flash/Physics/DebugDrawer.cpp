/*
 * Turns Box2D's debug callbacks into lines and polygons on a canvas. `createWorld` registers the
 * shared drawer with a world, whose `DebugDraw` then calls the methods here. Circles, points and
 * segments are first reduced to lists of vertices in metres, and `drawOutline` converts these to
 * design units and draws them.
 */
#include "flash/Physics/DebugDrawer.h"

#include <array>

#include "flash/Physics/Box2dUtility.h"

namespace flash {

namespace {

// In metres, as it is added to positions before the conversion.
constexpr float kAxisLength = 0.4F;

// Approximates the circle by 16 corners, counter-clockwise from the right: corner 4 is at a
// quarter turn, straight above the centre.
std::array<b2Vec2, 16> circleOf(b2Vec2 center, float radius) {
    std::array<b2Vec2, 16> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = center + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / corners.size()).GetXAxis();
    return corners;
}

}  // namespace

DebugDrawer::DebugDrawer() {
    SetFlags(e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit);
}

DebugDrawer& DebugDrawer::shared() {
    static DebugDrawer drawer;
    return drawer;
}

void DebugDrawer::drawOutline(std::span<const b2Vec2> vertices, const b2Color& color, bool filled) {
    // Without a canvas the callbacks do nothing, so a world may be drawn before one is set or
    // after it is gone.
    if (!canvas_ || vertices.empty()) return;
    std::vector<engine::Point> outline;
    for (const b2Vec2 vertex : vertices)
        outline.push_back(Box2dUtility::toPoint(vertex));
    if (filled) canvas_->addPolygon(outline, {color.r, color.g, color.b, color.a / 2});
    // The line needs its first point again to close; the filled polygon above is added without it.
    outline.push_back(outline.front());
    canvas_->addLine(outline, 1, {color.r, color.g, color.b, color.a});
}

void DebugDrawer::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawOutline({vertices, vertices + count}, color, false);
}

void DebugDrawer::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawOutline({vertices, vertices + count}, color, true);
}

void DebugDrawer::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    drawOutline(circleOf(center, radius), color, false);
}

void DebugDrawer::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                  const b2Color& color) {
    drawOutline(circleOf(center, radius), color, true);
    // The radius along the body's axis makes the rotation of the circle visible.
    DrawSegment(center, center + radius * axis, color);
}

void DebugDrawer::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    drawOutline(std::array{from, to}, color, false);
}

void DebugDrawer::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void DebugDrawer::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    // `size` is a diameter in design units: 8 becomes a radius of 0.125 m, which `drawOutline`
    // turns back into 4 units.
    drawOutline(circleOf(point, Box2dUtility::getb2Value(size / 2)), color, true);
}

}  // namespace flash
