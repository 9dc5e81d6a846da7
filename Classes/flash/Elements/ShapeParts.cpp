/*
 * Reads fills, strokes, edges and contours from a document and turns cubic curves into points. The
 * reads must keep the order of the stored values, as each one starts where the last ended.
 * Contours flatten their curves while reading, whereas edges keep their control points until
 * insertPoly is called.
 */
#include "flash/Elements/ShapeParts.h"

#include "flash/Format/DocumentReader.h"

namespace flash {

namespace {

constexpr int kCurveSteps = 50;
constexpr int kSmallestSegmentRecord = 9;

/// The values that follow each stroke style, by style.
constexpr struct {
    int ints, bytes;
} kStyleValues[] = {{0, 0}, {0, 0}, {2, 0}, {1, 0}, {0, 3}, {0, 3}, {0, 6}};

}  // namespace

// The weights add up to 1 for every t. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
engine::Point bezierPoint(const std::array<engine::Point, 4>& curve, float t) {
    const float rest = 1 - t;
    return curve[0] * (rest * rest * rest) + curve[1] * (3 * t * rest * rest) +
           curve[2] * (3 * t * t * rest) + curve[3] * (t * t * t);
}

Fill Fill::read(DocumentReader& reader) {
    Fill fill;
    const auto readMatrix = [&] {
        for (float& value : fill.matrix)
            value = reader.readReal();
    };
    fill.type = static_cast<Type>(reader.readChar());
    switch (fill.type) {
        case Type::Bitmap:
            fill.imageName = reader.readUTF();
            fill.imageNumber = reader.readInt();
            readMatrix();
            break;
        case Type::Solid:
        case Type::Color: fill.color = reader.readColor(); break;
        case Type::Gradient:
            fill.gradientColors.resize(reader.readChar());
            // The plain colour ends up as the last one of the gradient, which gives
            // Shape::getColorArray a single colour for such a fill too.
            for (engine::ColorAlpha& color : fill.gradientColors)
                fill.color = color = reader.readColor();
            readMatrix();
            fill.matrix.back() = -fill.matrix.back();
            fill.direction = reader.readPoint();
            break;
        // An unknown type counts as no fill, and nothing more is read for it.
        default: fill.type = Type::None;
    }
    return fill;
}

Stroke Stroke::read(DocumentReader& reader) {
    Stroke stroke;
    // A negative width is consumed, but the default width stays.
    if (const int width = reader.readInt(); width >= 0) stroke.width = width;
    const int style = reader.readChar();
    // Keeps the table lookups below in range. Such a stroke has neither style values nor a colour
    // read for it.
    if (style == kNoStyle || style >= std::ssize(kStyleValues)) return stroke;

    stroke.style = style;
    // The extra values have to be consumed even if nobody draws the style, or the colour would be
    // read from the wrong place. Style 2 has two ints, style 6 six bytes.
    for (int i = 0; i < kStyleValues[style].ints; ++i)
        stroke.styleValues.push_back(reader.readInt());
    for (int i = 0; i < kStyleValues[style].bytes; ++i)
        stroke.styleValues.push_back(reader.readChar());
    stroke.color = reader.readColor();
    return stroke;
}

Edge Edge::read(DocumentReader& reader) {
    Edge edge;
    edge.straight = reader.readBoolean();
    // insertPoly relies on an edge that is not straight having exactly four points.
    edge.points.resize(edge.straight ? 2 : 4);
    for (engine::Point& point : edge.points)
        point = reader.readFlippedPoint();
    edge.stroke = Stroke::read(reader);
    return edge;
}

void Edge::insertPoly(std::vector<engine::Point>& outline) const {
    if (straight)
        outline.insert(outline.end(), points.begin(), points.end());
    else
        insertBezierPoint(outline, {points[0], points[1], points[2], points[3]});
}

void Edge::insertBezierPoint(std::vector<engine::Point>& outline, const std::array<engine::Point, 4>& curve) {
    // The parameter runs from 0 to 0.98, and the end point is added afterwards, free of rounding.
    for (int step = 0; step < kCurveSteps; ++step) {
        const engine::Point point = bezierPoint(curve, static_cast<float>(step) / kCurveSteps);
        // Skips repeated points, so a curve that starts where the outline ends does not double the
        // joint.
        if (outline.empty() || outline.back() != point) outline.push_back(point);
    }
    outline.push_back(curve.back());
}

Contour Contour::read(DocumentReader& reader) {
    Contour contour;
    for (int left = reader.readCount(kSmallestSegmentRecord); left > 0 && !reader.failed(); --left) {
        const bool curved = reader.readBoolean();
        // A curve is stored with all four points, a straight segment with just one, as it goes on
        // from the point before.
        if (curved) {
            std::array<engine::Point, 4> curve;
            for (engine::Point& point : curve)
                point = reader.readFlippedPoint();
            Edge::insertBezierPoint(contour.points, curve);
        } else {
            contour.points.push_back(reader.readFlippedPoint());
        }
    }
    contour.fill = Fill::read(reader);
    return contour;
}

}  // namespace flash
