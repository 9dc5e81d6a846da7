// A node's children, its life on the scene and its visit.
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <utility>

#include "Engine/Actions/ActionRunner.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

std::uint64_t lastArrival = 0;

// A visit reads a node's first lines, and those of a sprite's or a timeline's own fields that follow.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kLinesReadByVisit = 6;

void prefetchForVisit(const Node* node) {
    const auto* bytes = reinterpret_cast<const char*>(node);
    for (std::size_t line = 0; line < kLinesReadByVisit; ++line)
        __builtin_prefetch(bytes + line * kCacheLine);
}

/// Calls `act` for each child that still is one when its turn comes.
template <class Act>
void forEachChild(Node& parent, Act act) {
    for (Node* child : std::vector(parent.getChildren())) {
        if (child->getParent() == &parent) act(*child);
    }
}

}  // namespace

Node::Node() : scheduler_(&Stage::shared().scheduler()), actionRunner_(&Stage::shared().actions()) {}

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_)
        child->parent_ = nullptr;
    if (!children_.empty()) visibilityChanged();
}

std::vector<Ref<Node>> Node::takeChildren() {
    for (Node* child : children_)
        child->parent_ = nullptr;
    if (!children_.empty()) visibilityChanged();
    return std::exchange(children_, {});
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!ENGINE_ASSERT(child, "the child to add is null")) return;
    if (!ENGINE_ASSERT(!child->parent_, "the child to add has a parent already")) return;

    children_.emplace_back(child);
    child->tag_ = tag;
    child->setParent(this);
    child->setZOrder(zOrder);
    if (isCascadeColorEnabled()) child->inheritColor();
    if (isCascadeOpacityEnabled()) child->inheritOpacity();

    if (running_ && !child->running_) child->onEnter();
    if (enterFinished_ && child->running_ && !child->enterFinished_) child->onEnterFinished();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    forEachChild(*this, [&](Node& child) { detach(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
    // The child is often the one whose code is running, so it stays until the frame ends.
    child->retain();
    child->autorelease();

    // Out of the list first: an `onExit` that removes the child once more then finds nothing to do.
    if (std::erase_if(children_, [child](Node* other) { return other == child; }) == 0) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    if (isCascadeColorEnabled()) child->inheritColor();
    if (isCascadeOpacityEnabled()) child->inheritOpacity();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    arrival_ = ++lastArrival;
    if (parent_) parent_->childrenNeedSorting_ = true;
}

void Node::sortAllChildren() {
    if (!std::exchange(childrenNeedSorting_, false)) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
}

void Node::onEnter() {
    running_ = true;
    resumeTimersAndActions();
    forEachChild(*this, [this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterFinished() {
    enterFinished_ = true;
    forEachChild(*this, [](Node& child) {
        if (child.running_ && !child.enterFinished_) child.onEnterFinished();
    });
}

void Node::onExit() {
    running_ = enterFinished_ = false;
    pauseTimersAndActions();
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer) {
    if (!visible_) return;
    updateDrawTransform();
    drawWithChildren(renderer);
}

void Node::updateDrawTransform() {
    drawTransform_ = parent_ ? toParentTransform().then(parent_->drawTransform_) : toParentTransform();
}

void Node::drawWithChildren(Renderer& renderer) {
    if (childrenNeedSorting_) sortAllChildren();
    // The children lie apart on the heap, and the frame's update has mostly pushed them out of the cache:
    // asked for all at once, their loads overlap instead of each waiting for the last. So do those of the
    // lists of their own children, which each of them reads first.
    for (const Node* child : children_)
        prefetchForVisit(child);
    for (const Node* child : children_) {
        if (!child->children_.empty()) __builtin_prefetch(child->children_.data());
    }
    // By index, since a visit may change the list.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(renderer);
    draw(renderer);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer);
}

}  // namespace engine
