/*
 * The geometry that needs more than a line: lengths and angles, overlaps of rectangles, and affine
 * maps. Rectangle tests and `intersection` expect sizes that are not negative.
 */
#include "Engine/Base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::sqrt(dot(*this));
}

float Point::angle() const {
    return std::atan2(y, x);
}

Point Point::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Point(1, 0);
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Apart, the difference is negative and becomes 0: spans 0 to 10 and 20 to 30 give 10 - 20, so
    // width 0 at x = 20.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point center = apply(rect.center());
    // Absolute values add up how far each side reaches along each axis: a quarter turn (a = 0, b =
    // 1, c = -1, d = 0) makes 4 by 2 into 2 by 4.
    const Size size(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {center - size.center(), size};
}

Transform Transform::then(const Transform& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Transform Transform::inverted() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    // Also catches determinants that are subnormal, infinite or NaN, by which dividing would give
    // useless numbers.
    if (!std::isnormal(det)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
