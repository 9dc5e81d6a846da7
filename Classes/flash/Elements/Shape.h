#pragma once

#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "flash/Color/FColor.h"
#include "flash/Elements/ShapeParts.h"
#include "flash/Timeline/Element.h"

namespace flash {

/// A vector figure: a rectangle about its origin, or filled contours and stroked edges.
///
/// Shapes also serve as the hit areas of buttons and as paths, and are then never drawn. A contour is filled
/// as a fan from its first point. Ovals are read, but not drawn.
class Shape : public engine::Node, public Element {
public:
    enum class Kind { Rectangle = 0, Oval = 1, Polygon = 2, Built = 3 };

    Shape();
    explicit Shape(DocumentReader& reader);
    Shape(const Shape& other);

    static Shape* createRectShape(const engine::Rect& rect, engine::ColorAlpha color);

    using Node::init;

    Kind getKind() const { return figure_->kind; }
    const std::vector<Contour>& getContours() const { return figure_->contours; }
    const std::vector<Edge>& getEdges() const { return figure_->edges; }

    /// Whether a point of the shape's own space lies inside one of its contours.
    bool isTouch(engine::Point point) const;
    static bool isPointInPolygon(std::span<const engine::Point> outline, engine::Point point);

    void setShow(bool shown) {
        if (std::exchange(shown_, shown) != shown) visibilityChanged();
    }
    /// The shape is hidden for good.
    void markAsHitArea();
    bool isVisible() const override { return shown_ && Node::isVisible(); }
    void setVisible(bool visible) override { Node::setVisible(visible && !hitArea_); }
    void onVisibilityChanged() override { keyFrameOutdated(); }

    /// The displayed transform of the parent, when that is a timeline; else null.
    const FColor* getFlashColor() const;
    /// The colours of the strokes, then those of the fills.
    std::vector<engine::ColorAlpha> getColorArray() const;
    /// Works the transform into the colours themselves, after saving them.
    void initCC(const FColor& transform);
    /// Gives the first saved colours back, premultiplied.
    void resetColor() override;

    void mirroX() { mirror({-1, 1}); }
    void mirroY() { mirror({1, -1}); }
    /// Reverses the contours if the shape is mirrored in the world.
    void inversePoly();

    void visit(engine::Renderer& renderer) override;
    void draw(engine::Renderer& renderer) override;

private:
    struct Figure {
        Kind kind = Kind::Built;
        engine::Rect rectangle;
        Fill rectangleFill;
        std::vector<Contour> contours;
        std::vector<Edge> edges;
        std::array<float, 4> extraValues{};  // of a rectangle or oval
        bool ovalFlag = false;
    };

    void readPolygon(DocumentReader& reader);
    /// The figure, no longer shared with any copy.
    Figure& ownFigure();
    void mirror(engine::Point signs);
    void drawRectangle(engine::Renderer& renderer) const;
    void drawGradient(engine::Renderer& renderer, const Fill& fill) const;

    std::shared_ptr<Figure> figure_;  // shared by copies until one of them changes it
    std::vector<engine::ColorAlpha> savedColors_;
    bool hitArea_ = false;
    bool shown_ = true;
};

}  // namespace flash
