/*
 * Does the plane arithmetic on points and on the rectangles that bound them.
 */
#pragma once

#include <algorithm>
#include <limits>

namespace content {

struct Vec {
    double x = 0;
    double y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    // Multiplies axis by axis; this is no dot product.
    Vec operator*(Vec other) const { return {x * other.x, y * other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec&) const = default;
};

/// An upright rectangle that starts empty and grows around what it is given.
struct Box {
    static constexpr double kFar = std::numeric_limits<double>::max();

    // The inverted limits let the first add replace all four numbers, and make adding an empty box
    // change nothing.
    Vec low{kFar, kFar};
    Vec high{-kFar, -kFar};

    static Box around(Vec centre, Vec size) { return {centre - size * 0.5, centre + size * 0.5}; }

    bool empty() const { return low.x > high.x; }
    Vec size() const { return empty() ? Vec{} : high - low; }
    // The limits of an empty box cancel out, so its centre is {0, 0}.
    Vec centre() const { return (low + high) * 0.5; }

    void add(const Box& other) {
        low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
        high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
    }
    void add(Vec point) { add(Box{point, point}); }
};

}  // namespace content
