#pragma once

#include <array>

#include "Engine/Scene/Layer.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

namespace flash {
class FlashItem;
}

/// Where a tutorial step leaves a hole in the dimmed screen. Places are in world space.
struct _FocusMaskRange {  // NOLINT(bugprone-reserved-identifier)
    enum FocusType { Rectangle = 0, Circle = 1 };

    static constexpr engine::ColorAlpha DefaultMaskColor{0, 0, 0, 170};

    _FocusMaskRange() = default;
    _FocusMaskRange(FocusType type, engine::Point position, engine::Size size, engine::ColorAlpha color)
        : type(type), position(position), size(size), color(color) {}

    void copy(const _FocusMaskRange& other) { *this = other; }

    engine::Rect hole() const { return {position + offset - size.center(), size}; }
    /// Whether a rectangle of that size around the point touches the hole.
    bool isColide(engine::Point point, float width, float height) const;

    FocusType type = Rectangle;
    engine::WeakRef<engine::Node> node;  ///< the hole follows it, for as long as it exists
    engine::Point position;
    engine::Point offset;
    engine::Size size;
    engine::ColorAlpha color{0, 0, 0, 0};
    bool showsHand = false;
    engine::Point handOffset;
};

/// Dims the screen but for one hole, at which a hand may point. It takes no touches itself.
class FocusMaskLayer : public engine::Layer {
public:
    using FocusType = _FocusMaskRange::FocusType;

    static FocusMaskLayer* create() { return engine::make<FocusMaskLayer>(); }

    /// A hole a little larger than the node, around its position.
    static _FocusMaskRange GetFocusMaskRangeByNode(FocusType type, Node* node, engine::ColorAlpha color);

    void setFocus(const _FocusMaskRange& range);
    void setFocus(FocusType type, Node* node, engine::ColorAlpha color);
    void setFocus(FocusType type, Node* node, engine::Point offset, float width, float height,
                  engine::ColorAlpha color);
    void setFocus(FocusType type, engine::Point point, float width, float height, engine::ColorAlpha color);
    const _FocusMaskRange& getFocus() const { return range_; }

    bool isPointInFocusRange(engine::Point point) const { return range_.hole().contains(point); }
    /// Whether a rectangle of that size around the point lies wholly in the hole.
    bool isInFocusRange(engine::Point point, float width, float height) const;
    bool isInFocusRange(const Node* node) const;

    const flash::FlashItem* getHand() const { return hand_; }

private:
    void layOutCircle();
    void layOutStrips();
    void layOutHand();

    engine::Sprite* circle_ = nullptr;
    flash::FlashItem* hand_ = nullptr;
    std::array<engine::ColorLayer*, 4> strips_{};
    _FocusMaskRange range_;
};
