/*
 * Scales a node about a fixed point by setting the scale first and then moving the node back by
 * the distance that point drifted in the parent's space.
 */
#include "ZQLib/Motion/ZQZoomNode.h"

#include "Engine/Scene/Node.h"

namespace zqLib {

void ZQZoomNode::init(engine::Node* node, engine::Point centre) {
    node_ = node;
    initialPosition_ = node->getPosition();
    initialScale_ = node->getScale();
    setZoomAxis(centre);
}

void ZQZoomNode::setZoomAxis(engine::Point centre) {
    if (!node_) return;
    centreInNode_ = centre;
    centreInParent_ = node_->toParentTransform().apply(centre);
}

void ZQZoomNode::zoomByScale(float factor) {
    if (!node_) return;
    node_->setScale(factor * initialScale_);
    // Must follow setScale to see the new scale. If the axis point lands at (12, 5) instead of
    // (10, 5), the node moves by (-2, 0).
    const engine::Point drift = node_->toParentTransform().apply(centreInNode_) - centreInParent_;
    node_->setPosition(node_->getPosition() - drift);
}

void ZQZoomNode::reset() {
    if (!node_) return;
    node_->setScale(initialScale_);
    node_->setPosition(initialPosition_);
}

}  // namespace zqLib
