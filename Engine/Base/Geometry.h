#pragma once

#include <bit>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A place or a direction in design units; y points up.
struct Point {
    float x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(float x, float y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    constexpr float cross(Point other) const { return x * other.y - y * other.x; }
    float length() const;
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const;
    /// The same direction at length 1; (1, 0) for no direction at all.
    Point normalized() const;
};

constexpr Point lerp(Point from, Point to, float share) {
    return from + (to - from) * share;
}

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// Whether two values are the same to the bit, so that setting one over the other changes nothing at all,
/// not even the sign of a zero.
inline bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool sameBits(Point a, Point b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}
inline bool sameBits(Size a, Size b) {
    return sameBits(a.width, b.width) && sameBits(a.height, b.height);
}

struct Rect {
    Point origin;  // the lower left corner
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    /// Edges count as inside, in both of these.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// The common area; of size 0 when there is none.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// This map followed by `outer`.
    Transform then(const Transform& outer) const;
    /// A map that flattens the plane has no inverse; the result then sends every point far away.
    Transform inverted() const;
    bool operator==(const Transform&) const = default;
};

}  // namespace engine
