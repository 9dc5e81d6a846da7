/*
 * Reads vector figures, tests points against them, recolours or mirrors them, and draws them as
 * quads, gradient bands, lines and polygons. Copies share one figure, and the methods that change
 * colours or points of an existing shape first take a figure of their own. Drawing combines the
 * stored colours with the paint of the current visit, while initCC works a transform into the
 * stored colours themselves and resetColor goes back to the saved ones.
 */
#include "flash/Elements/Shape.h"

#include <algorithm>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Render/Renderer.h"
#include "flash/Color/FlashColorBatchNode.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

using engine::ColorAlpha;
using engine::Point;
using engine::Renderer;

namespace {

constexpr int kSmallestPartRecord = 5;
constexpr int kSmallestEdgeRecord = 22;
/// A longer outline is filled without its last point.
constexpr std::size_t kLongestWholeOutline = 400;

// The added half makes the cast round to the nearest value, so 0.5 gives 128. Clamping comes
// before the cast, because converting a float outside the byte's range is undefined.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5F, 0.0F, 255.0F));
}

ColorAlpha transformed(ColorAlpha color, const FColor& transform) {
    const engine::ColorFloat result = transform.getDisplayColor4f(color);
    return {toByte(result.r), toByte(result.g), toByte(result.b), toByte(result.a)};
}

// Depends on the paint of the visit in progress, so it is of use only while drawing.
ColorAlpha displayed(ColorAlpha color) {
    return transformed(color, FlashColorBatchNode::currentPaint().color);
}

engine::ColorFloat premultiplied(ColorAlpha color) {
    return engine::premultiplied(color.rgb(), color.a);
}

engine::Material material() {
    return {.blend = FlashColorBatchNode::currentPaint().blend};
}

void drawPolygon(Renderer& renderer, std::span<const Point> outline, ColorAlpha color,
                 const engine::Transform& toWorld) {
    static std::vector<engine::Vertex> triangles;  // kept, so that drawing allocates nothing
    triangles.clear();
    // The limit decides only whether the last point is dropped, not how many remain: 500 points
    // become 499.
    if (outline.size() > kLongestWholeOutline) outline = outline.first(outline.size() - 1);
    engine::appendPolygon(triangles, outline, premultiplied(displayed(color)));
    renderer.drawTriangles(triangles, toWorld, material());
}

void drawEdge(Renderer& renderer, const Edge& edge, const engine::Transform& toWorld) {
    // Strokes of other styles are read and kept, but draw nothing.
    if (edge.stroke.style != Stroke::kSolidStyle) return;
    static std::vector<Point> line;
    line.clear();
    edge.insertPoly(line);
    renderer.drawLine(line, static_cast<float>(edge.stroke.width),
                      premultiplied(displayed(edge.stroke.color)), toWorld);
}

/// Fills `size` about the origin, turned and then moved.
void drawBand(Renderer& renderer, ColorAlpha from, ColorAlpha to, Point direction, engine::Size size,
              float degrees, Point shift, const engine::Transform& toWorld) {
    // The layer never enters the scene. It only lends its quad and its transform.
    engine::GradientLayer band(displayed(from), displayed(to), direction.normalized());
    band.setContentSize(size);
    band.setPosition(shift - size.center());
    band.setRotation(degrees);
    renderer.drawQuad(band.quad(), band.toParentTransform().then(toWorld), material());
}

ColorAlpha recolouredStroke(ColorAlpha color, const FColor& transform) {
    const auto [red, green, blue] = Element::changeColor3B(color.rgb(), transform);
    // The alpha transform is first turned into one opacity from 0 to 255, which then scales the
    // stroke's own alpha. A full multiplier with an offset of -55 gives 200, and an alpha of 102
    // becomes 102 * 200 / 255 = 80.
    const int opacity = transform.alpha.multiplier * 255 / FColor::kFull + transform.alpha.offset;
    return {red, green, blue, static_cast<std::uint8_t>(color.a * std::clamp(opacity, 0, 255) / 255)};
}

}  // namespace

// Each constructor leaves figure_ set, so the other methods use it without a null check.
Shape::Shape() : figure_(std::make_shared<Figure>()) {}

Shape::Shape(DocumentReader& reader) : Shape() {
    setPosition(reader.readPoint());
    setContentSize(reader.readSize());
    Figure& figure = *figure_;
    const auto kind = static_cast<Kind>(reader.readChar());
    // An unknown kind leaves an empty figure of kind Built, and nothing more is read for it.
    if (kind >= Kind::Built) return;

    figure.kind = kind;
    if (kind == Kind::Rectangle) {
        for (float& value : figure.extraValues)
            value = reader.readFloat();
        // The content size must have been read by now. A size of 100 by 40 gives a box from (-50,
        // -20) to (50, 20).
        figure.rectangle = {-getContentSize().center(), getContentSize()};
        figure.rectangleFill = Fill::read(reader);
        // The direction is stored twice, and the second one counts.
        if (figure.rectangleFill.type == Fill::Type::Gradient)
            figure.rectangleFill.direction = reader.readPoint();
    } else if (kind == Kind::Oval) {
        // An oval fills three of the four values, and the last stays zero.
        for (float& value : std::span(figure.extraValues).first(3))
            value = reader.readFloat();
        figure.ovalFlag = reader.readBoolean();
    } else {
        readPolygon(reader);
    }
}

void Shape::readPolygon(DocumentReader& reader) {
    // A part is either one contour or a run of edges, and the edges of all parts end up in one
    // list. Both loops also stop once the reader has failed, so a count larger than the data does
    // not keep them going.
    for (int parts = reader.readCount(kSmallestPartRecord); parts > 0 && !reader.failed(); --parts) {
        const bool isContour = reader.readBoolean();
        if (isContour) {
            figure_->contours.push_back(Contour::read(reader));
            continue;
        }
        for (int edges = reader.readCount(kSmallestEdgeRecord); edges > 0 && !reader.failed(); --edges)
            figure_->edges.push_back(Edge::read(reader));
    }
}

// The saved colours and the hit area mark are not taken over, so resetColor does nothing on a copy
// until its own initCC.
Shape::Shape(const Shape& other) : Node(), Element(), figure_(other.figure_), shown_(other.shown_) {
    Element::init(*this, other);
}

Shape* Shape::createRectShape(const engine::Rect& rect, ColorAlpha color) {
    auto* shape = engine::make<Shape>();
    shape->figure_->rectangle = rect;
    shape->figure_->rectangleFill = {.type = Fill::Type::Solid, .color = color};
    return shape;
}

// Must be called before anything in the figure is changed, or the copies would change too.
// References taken from the getters earlier may still point into the shared figure.
Shape::Figure& Shape::ownFigure() {
    if (figure_.use_count() > 1) figure_ = std::make_shared<Figure>(*figure_);
    return *figure_;
}

// Contours are tested one by one, so a point where two overlap counts as inside. A plain rectangle
// has no contours and is never hit.
bool Shape::isTouch(Point point) const {
    return std::ranges::any_of(
        getContours(), [point](const Contour& contour) { return isPointInPolygon(contour.points, point); });
}

// Counts the edges that cross a ray running from the point towards larger x; an odd number means
// inside. In a square from (0, 0) to (10, 10), the point (4, 5) meets only the right side and is
// inside, while (12, 5) meets none.
bool Shape::isPointInPolygon(std::span<const Point> outline, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        // The upper end is excluded, so a corner shared by two rising edges counts once. Level
        // edges never pass, which also keeps the division below from dividing by zero.
        if (!(std::min(from.y, to.y) <= point.y && point.y < std::max(from.y, to.y))) continue;
        const double crossing = (double{point.y} - from.y) * (to.x - from.x) / (to.y - from.y) + from.x;
        if (crossing > point.x) inside = !inside;
    }
    return inside;
}

void Shape::markAsHitArea() {
    hitArea_ = true;
    setVisible(false);
}

const FColor* Shape::getFlashColor() const {
    const auto* timeline = dynamic_cast<const FlashColorBatchNode*>(getParent());
    return timeline ? &timeline->getDisplayedColorTransform() : nullptr;
}

// resetColor hands the saved colours out in this same order, so the two must be changed together.
std::vector<ColorAlpha> Shape::getColorArray() const {
    std::vector<ColorAlpha> colors;
    for (const Edge& edge : getEdges())
        colors.push_back(edge.stroke.color);
    for (const Contour& contour : getContours())
        colors.push_back(contour.fill.color);
    return colors;
}

void Shape::initCC(const FColor& transform) {
    // Saved before the recolouring below. A second call appends its colours behind the first ones,
    // and resetColor still starts at the front.
    std::ranges::copy(getColorArray(), std::back_inserter(savedColors_));
    Figure& figure = ownFigure();
    for (Edge& edge : figure.edges)
        edge.stroke.color = recolouredStroke(edge.stroke.color, transform);
    for (Contour& contour : figure.contours)
        contour.fill.color = transformed(contour.fill.color, transform);
}

void Shape::resetColor() {
    if (savedColors_.empty()) return;
    // Each call yields the next saved colour, so the figure must have as many edges and contours
    // as when they were saved. The list is kept, and a repeated reset gives the same result.
    auto restored = [saved = savedColors_.begin()]() mutable {
        const auto [r, g, b, a] = *saved++;
        using engine::multiplyChannels;
        return ColorAlpha{multiplyChannels(r, a), multiplyChannels(g, a), multiplyChannels(b, a), a};
    };
    Figure& figure = ownFigure();
    for (Edge& edge : figure.edges)
        edge.stroke.color = restored();
    for (Contour& contour : figure.contours)
        contour.fill.color = restored();
}

void Shape::mirror(Point signs) {
    // Reversed as well, so that the winding stays the same.
    const auto flip = [signs](std::vector<Point>& points) {
        for (Point& point : points)
            point = {point.x * signs.x, point.y * signs.y};
        std::ranges::reverse(points);
    };
    Figure& figure = ownFigure();
    for (Contour& contour : figure.contours)
        flip(contour.points);
    // The four points of a curve in reverse order trace the same curve from its other end.
    for (Edge& edge : figure.edges)
        flip(edge.points);
}

void Shape::inversePoly() {
    const engine::Transform toWorld = toWorldTransform();
    // In an unrotated shape the product is negative when just one axis is flipped. With both
    // flipped, as in -1 and -1, it is positive and the winding needs no change.
    if (toWorld.a * toWorld.d >= 0) return;
    for (Contour& contour : ownFigure().contours)
        std::ranges::reverse(contour.points);
}

void Shape::visit(Renderer& renderer) {
    if (shown_) Node::visit(renderer);
}

// The order of the passes decides what covers what: solid fills come last and lie over the
// strokes, which lie over the gradients. Contours with another type of fill are passed over.
void Shape::draw(Renderer& renderer) {
    drawRectangle(renderer);
    for (const Contour& contour : getContours()) {
        if (contour.fill.type == Fill::Type::Gradient) drawGradient(renderer, contour.fill);
    }
    for (const Edge& edge : getEdges())
        drawEdge(renderer, edge, drawTransform());
    for (const Contour& contour : getContours()) {
        if (contour.fill.type == Fill::Type::Solid)
            drawPolygon(renderer, contour.points, contour.fill.color, drawTransform());
    }
}

void Shape::drawRectangle(Renderer& renderer) const {
    const Fill& fill = figure_->rectangleFill;
    const engine::Rect& box = figure_->rectangle;
    if (fill.type == Fill::Type::Solid) {
        renderer.drawQuad(engine::Quad::of(box, premultiplied(displayed(fill.color))), drawTransform(),
                          material());
    } else if (const auto& colors = fill.gradientColors; colors.size() >= 2) {
        drawBand(renderer, colors[0], colors[1], fill.direction, box.size, 0, {}, drawTransform());
    }
}

void Shape::drawGradient(Renderer& renderer, const Fill& fill) const {
    const auto& colors = fill.gradientColors;
    const Point shift(fill.matrix[4], fill.matrix[5]);
    for (std::size_t i = 0; i < colors.size() / 2; ++i) {
        // The gradient runs along a fixed axis of the band, and the band as a whole is turned to
        // the fill's direction.
        drawBand(renderer, colors[i], colors[i + 1], {0, 1}, getContentSize(),
                 engine::toDegrees(fill.direction.angle()), shift, drawTransform());
    }
}

}  // namespace flash
