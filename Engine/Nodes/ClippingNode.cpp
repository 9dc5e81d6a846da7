/*
 * Draws the children through a mask that the stencil writes first. The stencil is no child, so the
 * scene events are passed on to it by hand, and it borrows this node as its parent while it is
 * drawn.
 */
#include "Engine/Nodes/ClippingNode.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The old stencil leaves while it is still held, since the assignment below may drop its last
    // reference.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterFinished() {
    Node::onEnterFinished();
    if (stencil_) stencil_->onEnterFinished();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer) {
    // With nothing covered, a plain node shows nothing and an inverted one shows everything, so
    // the latter needs no mask.
    const bool hasStencil = stencil_ && stencil_->isVisible();
    if (!isVisible() || (!hasStencil && !inverted_)) return;
    // Has to precede the stencil, which is placed relative to this node.
    updateDrawTransform();
    if (!hasStencil || !beginMask(renderer)) {
        drawWithChildren(renderer);
        return;
    }
    // What is drawn between `beginMask` and `beginMaskedContent` forms the mask; what follows, up
    // to `endMask`, is clipped by it.
    drawStencil(renderer);
    renderer.beginMaskedContent();
    drawWithChildren(renderer);
    renderer.endMask();
}

bool ClippingNode::beginMask(Renderer& renderer) {
    if (renderer.beginMask(inverted_, alphaThreshold_)) return true;
    static bool hasWarned = false;
    if (!std::exchange(hasWarned, true))
        logWarning("No stencil bit is free at depth %d: drawing without the mask", renderer.maskDepth());
    return false;
}

void ClippingNode::drawStencil(Renderer& renderer) {
    // A node takes its place in the world from its parent, so the stencil is lent one.
    Node* const parent = stencil_->getParent();
    stencil_->Node::setParent(this);
    stencil_->visit(renderer);
    stencil_->Node::setParent(parent);
}

}  // namespace engine
