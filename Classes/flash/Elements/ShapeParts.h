#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace flash {

class DocumentReader;

/// How the inside of a contour or rectangle is painted. Only solid colours and gradients are drawn.
struct Fill {
    enum class Type { Bitmap = 0, Solid = 1, Gradient = 2, Color = 3, None = 4 };

    Type type = Type::None;
    std::string imageName;
    int imageNumber = 0;
    std::array<float, 6> matrix{};
    engine::Point direction;
    engine::ColorAlpha color;
    std::vector<engine::ColorAlpha> gradientColors;

    static Fill read(DocumentReader& reader);
};

/// How an edge is drawn. Only the solid style shows.
struct Stroke {
    static constexpr int kNoStyle = 0;
    static constexpr int kSolidStyle = 1;

    int style = kNoStyle;
    int width = 1;
    std::vector<int> styleValues;
    engine::ColorAlpha color;

    static Stroke read(DocumentReader& reader);
};

/// An open line or cubic curve, in the shape's coordinates.
struct Edge {
    bool straight = true;
    std::vector<engine::Point> points;  ///< start and end, with two control points between for a curve
    Stroke stroke;

    static Edge read(DocumentReader& reader);

    engine::Point getStart() const { return points.front(); }
    engine::Point getEnd() const { return points.back(); }

    /// Appends the edge to an outline, a curve as short straight pieces.
    void insertPoly(std::vector<engine::Point>& outline) const;
    static void insertBezierPoint(std::vector<engine::Point>& outline,
                                  const std::array<engine::Point, 4>& curve);
};

/// A closed, filled outline whose curves are already flattened.
struct Contour {
    std::vector<engine::Point> points;
    Fill fill;

    static Contour read(DocumentReader& reader);
};

/// The point at `t` of the cubic curve through start, two control points and end.
engine::Point bezierPoint(const std::array<engine::Point, 4>& curve, float t);

}  // namespace flash
