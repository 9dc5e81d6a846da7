/*
 * Places each child from the document's position, scaled by the ratio and shifted by the offset
 * that `addChild` stored for it, whenever `doPosSet` finds that this position has changed.
 */
#include "flash/Symbols/MyParallax.h"

#include <algorithm>

#include "Engine/Base/Log.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

Point scaled(Point point, Point ratio) {
    return {point.x * ratio.x, point.y * ratio.y};
}

}  // namespace

void MyParallax::addChild(Point position, Node* child, Point ratio, Point offset) {
    if (!ENGINE_ASSERT(child, "Argument must be non-nil")) return;
    children_.emplace_back(ratio, offset).setChild(child);
    child->setPosition(scaled(position, ratio) + offset);
}

PointObject* MyParallax::getChild(const Node* child) {
    const auto found = std::ranges::find(children_, child, &PointObject::getChild);
    return found == children_.end() ? nullptr : &*found;
}

void MyParallax::doPosSet(const Node& document) {
    const Point position = absolutePosition(document);
    if (std::exchange(lastPosition_, position) == position) return;
    for (const PointObject& each : children_) {
        // At x 100 with ratio 0.5 and offset 10 the child gets 50 - 100 + 10 = -40; added to the
        // 100, that is 60, the scaled position plus the offset.
        if (Node* child = each.getChild())
            child->setPosition(scaled(position, each.getRatio()) - position + each.getOffset());
    }
}

Point MyParallax::absolutePosition(const Node& node) {
    // A scale of 0 contributes nothing instead of dividing by zero. Each ancestor's position is
    // divided by its own scale only: a node at 10 under a parent at 40 with scale 2 gives 10 + 20
    // = 30.
    const auto unscaled = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    Point sum = node.getPosition();
    for (const Node* above = node.getParent(); above; above = above->getParent())
        sum += {unscaled(above->getPositionX(), above->getScaleX()),
                unscaled(above->getPositionY(), above->getScaleY())};
    return sum;
}

}  // namespace flash
