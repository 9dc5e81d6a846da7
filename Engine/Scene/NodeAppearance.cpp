// A node's placement and colour.
#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {

// A setter that is given the value that the node has keeps its cached transform: timelines set every part
// in every frame, and most parts keep still for many frames.
void Node::setPosition(Point position) {
    if (sameBits(position, position_)) return;
    position_ = position;
    toParentIsStale_ = true;
}

void Node::setRotation(float degrees) {
    if (sameBits(degrees, rotation_)) return;
    rotation_ = degrees;
    toParentIsStale_ = true;
}

void Node::setScale(float scale) {
    // Both factors have to match before the call is dropped: a node scaled by 2 across and 1 up
    // that is given 2 still has its height to change.
    if (sameBits(scale, scaleX_) && sameBits(scale, scaleY_)) return;
    scaleX_ = scaleY_ = scale;
    toParentIsStale_ = true;
}

void Node::setScaleX(float scale) {
    if (sameBits(scale, scaleX_)) return;
    scaleX_ = scale;
    toParentIsStale_ = true;
}

void Node::setScaleY(float scale) {
    if (sameBits(scale, scaleY_)) return;
    scaleY_ = scale;
    toParentIsStale_ = true;
}

void Node::setSkewX(float degrees) {
    if (sameBits(degrees, skewX_)) return;
    skewX_ = degrees;
    toParentIsStale_ = true;
}

void Node::setSkewY(float degrees) {
    if (sameBits(degrees, skewY_)) return;
    skewY_ = degrees;
    toParentIsStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchorPoint_ = anchor;
    toParentIsStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    toParentIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    toParentIsStale_ = true;
}

// The anchor is a fraction of the content size, so (0.5, 0.5) on a node of 640 by 960 gives (320,
// 480).
Point Node::getAnchorOffset() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// In the parent's space, as the content rectangle goes through the transform to the parent and no
// further.
Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect({}, contentSize_));
}

// The generation moves on before the hook runs, so a hook that asks `isVisibleInTree` gets a fresh
// answer.
void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    visibilityChanged();
    onVisibilityChanged();
}

// The cached transform stays good, since it does not depend on the parent. The displayed colour
// and opacity do, and they are not worked out again here; `inheritColor` and `inheritOpacity` do
// that.
void Node::setParent(Node* parent) {
    parent_ = parent;
    visibilityChanged();
}

// Moving the generation on outdates kept answers of `isVisibleInTree` without a visit to the nodes
// below. Updates that rest below this node are woken at once, because they rely on hearing of such
// a change.
void Node::visibilityChanged() {
    // Once the generation is `kNothingKept` it stands still, and `isVisibleInTree` then works out
    // its answer on every call.
    if (visibilityGeneration_ != kNothingKept) ++visibilityGeneration_;
    if (restingBelow_) wakeRestingBelow();
}

bool Node::isVisibleInTree() const {
    if (visibilityKnownAt_ == visibilityGeneration_ && visibilityGeneration_ != kNothingKept)
        return visibleInTree_;
    // The walk upwards ends at the first node that is hidden or has a current answer. Each parent
    // asked keeps its own answer, so siblings that ask next stop there.
    visibleInTree_ = isVisible() && (!parent_ || parent_->isVisibleInTree());
    visibilityKnownAt_ = visibilityGeneration_;
    return visibleInTree_;
}

Transform Node::toParentTransform() const {
    if (!toParentIsStale_) return toParent_;

    // Most parts are not turned, and the cosine and sine of a zero angle are 1 and that zero.
    const float radians = toRadians(rotation_);
    const float cosine = radians == 0 ? 1.F : std::cos(radians);
    const float sine = radians == 0 ? radians : std::sin(radians);
    // At 90 degrees and a scale of 1 the four values are about 0, -1, 1 and 0.
    Transform map{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_};
    // The skew comes first and is then turned and scaled with the rest of the node.
    if (skewX_ != 0 || skewY_ != 0)
        map = Transform{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1}.then(map);

    // The origin is chosen so that the anchor lands on the position. With a size of 100 by 40, a
    // middle anchor, a scale of 2 and the position (10, 10), the anchor offset (50, 20) maps to
    // (100, 40), and the origin is (-90, -30). Placed by its corner, the node has its anchor at
    // (60, 30) instead, and the origin is (-40, -10).
    const Point anchor = getAnchorOffset();
    const Point origin = (placedByCorner_ ? position_ + anchor : position_) - map.apply(anchor);
    map.tx = origin.x;
    map.ty = origin.y;

    toParentIsStale_ = false;
    return toParent_ = map;
}

// Not cached: each call walks up to the root, though every node on the way can answer from its own
// cached transform.
Transform Node::toWorldTransform() const {
    return parent_ ? toParentTransform().then(parent_->toWorldTransform()) : toParentTransform();
}

void Node::setColor(Color color) {
    color_ = color;
    inheritColor();
}

// For a node whose surroundings changed: it asks the parent, and takes white if there is none or
// if it does not cascade.
void Node::inheritColor() {
    updateDisplayedColor(parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : kWhite);
}

// Takes the parent's displayed colour as an argument, so a change runs down the tree without
// asking upwards again. It ends at a node that does not cascade, as the children of such a node do
// not depend on its colour.
void Node::updateDisplayedColor(Color parentColor) {
    displayedColor_ = {multiplyChannels(color_.r, parentColor.r), multiplyChannels(color_.g, parentColor.g),
                       multiplyChannels(color_.b, parentColor.b)};
    if (!isCascadeColorEnabled()) return;
    for (Node* child : children_)
        child->updateDisplayedColor(displayedColor_);
}

// The node's own displayed colour does not depend on this switch, so the children alone are worked
// out again.
void Node::setCascadeColorEnabled(bool cascades) {
    cascadesColor_ = cascades;
    for (Node* child : children_)
        child->inheritColor();
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    inheritOpacity();
}

void Node::inheritOpacity() {
    updateDisplayedOpacity(parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity()
                                                                         : kOpaque);
}

// Runs down the tree as the colour does, but with a switch of its own, so a node can pass on one
// and not the other.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannels(opacity_, parentOpacity);
    if (!isCascadeOpacityEnabled()) return;
    for (Node* child : children_)
        child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool cascades) {
    cascadesOpacity_ = cascades;
    for (Node* child : children_)
        child->inheritOpacity();
}

}  // namespace engine
