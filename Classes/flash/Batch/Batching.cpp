// How bitmaps join the batch of a timeline, and how their corners in it are kept up to date.
//
// A batch does not draw its members apart from the tree: the visit reaches them in their turn and the
// renderer joins them into one call. So whatever else lies below a batching node keeps its place among them.
#include "flash/Color/FlashColorBatchNode.h"
#include "flash/Elements/BmpItem.h"

namespace flash {

using engine::Node;

void FlashColorBatchNode::setBatch(std::string textureName, engine::Texture* texture) {
    batchTextureName_ = texture ? std::move(textureName) : kNoBatch;
    texture_ = texture;
}

// Walks up from this node and lets the last match win. A null texture matches any batch. With
// `visibleOnly`, a hidden node ends the walk and only batches below it count. A document may be
// the batch itself, but nothing above it is looked at.
FlashColorBatchNode* FlashColorBatchNode::outermostBatch(const engine::Texture* texture, bool visibleOnly) {
    FlashColorBatchNode* outermost = nullptr;
    for (auto* node = this; node; node = ancestorOf<FlashColorBatchNode>(*node)) {
        if (visibleOnly && !node->isVisible()) break;
        if (node->batchTextureName_ != kNoBatch && (!texture || node->texture_ == texture)) outermost = node;
        if (node->isDocument()) break;
    }
    return outermost;
}

void FlashColorBatchNode::addBatchChild(Node* node) {
    if (auto* bitmap = dynamic_cast<BmpItem*>(node)) {
        if (!texture_ || bitmap->getTexture() != texture_) return;
        // Leaving first keeps a bitmap in at most one list, and only once in it when it is added
        // again.
        bitmap->leaveBatch();
        bitmap->batch_ = this;
        // The corners are relative to the batch, so those worked out for an earlier one no longer
        // hold.
        bitmap->setDirty();
        batched_.push_back(bitmap);
    } else if (auto* timeline = dynamic_cast<FlashColorBatchNode*>(node);
               timeline && !timeline->isDocument()) {
        timeline->removeAllBatch();
        for (Node* child : timeline->getChildren())
            addBatchChild(child);
    }
}

void FlashColorBatchNode::removeAllBatch() {
    for (BmpItem* bitmap : std::exchange(batched_, {}))
        bitmap->batch_ = nullptr;
}

// Gives up this node's own bitmaps, then lets each child timeline with a batch of its own gather
// from its children. Bitmaps of the other children stay without a batch.
void FlashColorBatchNode::reloadBatchToChild() {
    if (!isbatch()) return;
    removeAllBatch();
    for (FlashColorBatchNode* heir : childrenOf<FlashColorBatchNode>(*this)) {
        if (heir->batchTextureName_ == kNoBatch) continue;
        for (Node* child : heir->getChildren())
            heir->addBatchChild(child);
    }
}

void FlashColorBatchNode::stopBatching() {
    batchTextureName_ = kNoBatch;
    reloadBatchToChild();
}

void FlashColorBatchNode::markSubtree(Node& node) {
    if (auto* bitmap = dynamic_cast<BmpItem*>(&node)) bitmap->setDirty();
    // Stands for "all below is marked". `updateTransform` clears it on the timelines it passes,
    // because a bitmap there is then up to date again.
    if (auto* timeline = dynamic_cast<FlashColorBatchNode*>(&node)) timeline->subtreeIsMarked_ = true;
    for (Node* child : node.getChildren())
        markSubtree(*child);
}

FlashColorBatchNode* BmpItem::haveBatchNode() const {
    auto* timeline = ancestorOf<FlashColorBatchNode>(*this);
    // Without a texture the search must not run, since null would match a batch of any texture.
    return timeline && getTexture() ? timeline->outermostBatch(getTexture(), false) : nullptr;
}

void BmpItem::onEnter() {
    Sprite::onEnter();
    leaveBatch();
    auto* timeline = ancestorOf<FlashColorBatchNode>(*this);
    FlashColorBatchNode* anyBatch = timeline ? timeline->haveBatchNode() : nullptr;
    if (!anyBatch) return;
    // With no batch of its own texture above, a bitmap lying directly in a timeline makes
    // `anyBatch` hand batching down to its child timelines. One below some other node, such as a
    // mask, changes nothing.
    if (FlashColorBatchNode* batch = haveBatchNode())
        batch->addBatchChild(this);
    else if (timeline == getParent())
        anyBatch->reloadBatchToChild();
}

void BmpItem::onExit() {
    Sprite::onExit();
    leaveBatch();
}

void BmpItem::leaveBatch() {
    // The list holds plain pointers, so both ends are cut together; `onExit` relies on this to
    // leave no entry behind.
    if (batch_) std::erase(std::exchange(batch_, nullptr)->batched_, this);
}

void BmpItem::updateTransform() {
    // The batch is tested first, so a bitmap without one keeps its mark until it joins.
    if (!batch_ || !std::exchange(dirty_, false)) return;

    engine::Transform toBatch = toParentTransform();
    bool shows = isVisible();
    // Stops short of the batch, whose own transform stays out of the corners. A bitmap at x 5 in
    // an unscaled, unrotated timeline at x 20 lands at 25.
    for (Node* above = getParent(); above && above != batch_; above = above->getParent()) {
        toBatch = toBatch.then(above->toParentTransform());
        shows = shows && above->isVisible();
        if (auto* timeline = dynamic_cast<FlashColorBatchNode*>(above))
            timeline->subtreeIsMarked_ = false;
        else
            dirty_ = true;  // a mask or a table cell does not say when it moves
    }

    const auto [width, height] = getTextureRect().size;
    corners_ = {{{0, 0}, {width, 0}, {0, height}, {width, height}}};
    // A hidden bitmap gets four equal corners, a quad without area, and so keeps its place in the
    // list.
    for (engine::Point& corner : corners_)
        corner = shows ? toBatch.apply(corner) : engine::Point();
}

}  // namespace flash
