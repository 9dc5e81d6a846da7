/*
 * Covers the screen with four coloured strips around a rectangular hole, stretches a picture over
 * the hole for the `Circle` type, and can place a hand beside it. The `setFocus` overloads all end
 * in the one that takes a range, which stores it and lays out circle, strips and hand again. The
 * tests for points and nodes read that stored range, and treat the hole as a rectangle even for
 * `Circle`.
 */
#include "Toolkit/Tutorial/FocusMaskLayer.h"

#include <algorithm>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::ColorAlpha;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr float kHoleMargin = 4;
constexpr float kHandDistance = 0.4F;  // from the hole's left edge to the hand's middle, in hand widths
constexpr float kHandSway = 16;        // how far the hand's own motion takes it to either side
constexpr int kHandZOrder = 1;

Rect around(Point middle, Size size) {
    return {middle - size.center(), size};
}

}  // namespace

bool _FocusMaskRange::isColide(Point point, float width, float height) const {
    return hole().intersects(around(point, {width, height}));
}

_FocusMaskRange FocusMaskLayer::GetFocusMaskRangeByNode(FocusType type, Node* node, ColorAlpha color) {
    // The default range has no size and zero alpha, so without a node the mask becomes fully
    // transparent.
    if (!node) return {};
    const Size size = node->getContentSize();
    // The margin is shared by opposite sides: a node of 100 by 50 gets a hole of 104 by 54, which
    // is 2 more on each side.
    _FocusMaskRange range(type, CommonFunc::getWorldPosition(node),
                          {size.width + kHoleMargin, size.height + kHoleMargin}, color);
    range.node = node;
    return range;
}

void FocusMaskLayer::setFocus(const _FocusMaskRange& range) {
    range_ = range;
    // The stored range is a snapshot, so a later move of the node needs another `setFocus`.
    range_.node = nullptr;
    layOutCircle();
    layOutStrips();
    layOutHand();
}

void FocusMaskLayer::setFocus(FocusType type, Node* node, ColorAlpha color) {
    setFocus(GetFocusMaskRangeByNode(type, node, color));
}

void FocusMaskLayer::setFocus(FocusType type, Node* node, Point offset, float width, float height,
                              ColorAlpha color) {
    _FocusMaskRange range(type, CommonFunc::getWorldPosition(node), {width, height}, color);
    range.offset = offset;
    setFocus(range);
}

void FocusMaskLayer::setFocus(FocusType type, Point point, float width, float height, ColorAlpha color) {
    setFocus(_FocusMaskRange(type, point, {width, height}, color));
}

void FocusMaskLayer::layOutCircle() {
    if (circle_) std::exchange(circle_, nullptr)->removeFromParent();
    if (range_.type != _FocusMaskRange::Circle) return;

    circle_ = engine::Sprite::create("mask_circle256.png");
    addChild(circle_);
    circle_->setColor(range_.color.rgb());
    circle_->setOpacity(range_.color.a);
    CommonFunc::setWorldPosition(circle_, range_.hole().center());
    const Size picture = circle_->getContentSize();
    // A hole 128 wide and a picture 256 wide give a scale of 0.5. The lower bound of 1 avoids a
    // division by zero.
    circle_->setScaleX(range_.size.width / std::max(picture.width, 1.F));
    circle_->setScaleY(range_.size.height / std::max(picture.height, 1.F));
}

void FocusMaskLayer::layOutStrips() {
    const Size screen = engine::Stage::shared().size();
    const Rect hole = range_.hole();
    // The side strips take the full height and the other two only the hole's width, so that they
    // do not overlap and darken twice. On a 640 by 960 screen, a 200 by 100 hole with its origin
    // at (100, 200) leaves widths of 100 and 340 at the sides, and heights of 660 and 200 for the
    // others.
    const std::array<Rect, 4> areas{{
        {0, 0, hole.minX(), screen.height},
        {hole.maxX(), 0, screen.width - hole.maxX(), screen.height},
        {hole.minX(), hole.maxY(), hole.size.width, screen.height - hole.maxY()},
        {hole.minX(), 0, hole.size.width, hole.minY()},
    }};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!strips_[i]) addChild(strips_[i] = engine::make<engine::ColorLayer>());
        strips_[i]->setColor(range_.color.rgb());
        strips_[i]->setOpacity(range_.color.a);
        // A hole that reaches past the screen's edge gives a negative extent, which becomes an
        // empty strip.
        strips_[i]->setContentSize({std::max(areas[i].size.width, 0.F), std::max(areas[i].size.height, 0.F)});
        CommonFunc::setWorldPosition(strips_[i], areas[i].origin);
    }
}

void FocusMaskLayer::layOutHand() {
    if (range_.showsHand && !hand_) {
        hand_ = flash::FlashItem::createItemFromApp("gui", "hand.fl");
        addChild(hand_, kHandZOrder);
        hand_->play();
    }
    if (!hand_) return;
    hand_->setVisible(range_.showsHand);
    const Rect hole = range_.hole();
    const float width = hand_->getContentSize().width * hand_->getScaleX();
    Point place = Point(hole.minX() - kHandDistance * width, hole.center().y) + range_.handOffset;
    // A hole at the screen's edge would push the hand partly off it; it then points from nearer the hole.
    const float reach = width / 2 + kHandSway;
    const float screenWidth = engine::Stage::shared().size().width;
    // `std::clamp` needs ordered bounds, so a screen too narrow for the hand skips it. A hand 100
    // wide has a reach of 66: with a hole starting at 50 and no offset, x would be 10 and becomes
    // 66.
    if (screenWidth > 2 * reach) place.x = std::clamp(place.x, reach, screenWidth - reach);
    CommonFunc::setWorldPosition(hand_, place);
}

bool FocusMaskLayer::isInFocusRange(Point point, float width, float height) const {
    // Two opposite corners are enough, as the hole is an upright rectangle.
    const Point half = Size(width, height).center();
    return isPointInFocusRange(point - half) && isPointInFocusRange(point + half);
}

bool FocusMaskLayer::isInFocusRange(const Node* node) const {
    return node && isInFocusRange(CommonFunc::getWorldPosition(node), node->getContentSize().width,
                                  node->getContentSize().height);
}
