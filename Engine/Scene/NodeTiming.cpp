// A node's timers and actions.
#include "Engine/Actions/ActionRunner.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

namespace engine {

// Null stands for the stage's main scheduler. The timers are handed over while `scheduler_` still
// names the old one.
void Node::setScheduler(Scheduler* scheduler) {
    if (!scheduler) scheduler = &Stage::shared().scheduler();
    if (hasAskedScheduler_) scheduler_->handOver(this, *scheduler);
    scheduler_ = scheduler;
}

// The flag is set first, because cancelling, pausing and handing over skip the scheduler for a
// node that never used it.
void Node::scheduleUpdate(int priority) {
    hasAskedScheduler_ = true;
    scheduler_->everyFrame(
        this, [this](float dt) { update(dt); }, priority);
    holdIfOffScene();
}

void Node::unscheduleUpdate() {
    if (hasAskedScheduler_) scheduler_->cancelEveryFrame(this);
}

// The node remembers the rest only if the scheduler reports one, so `wakeUpdate` has nothing to
// undo otherwise.
void Node::restUpdate() {
    if (scheduler_->restEveryFrame(this)) updateResting_ = true;
}

// Does nothing if the node and all its ancestors are visible, as no later change would then be
// awaited.
void Node::restUpdateWhileHidden() {
    // The nearest node that is not visible itself; any change between here and there calls
    // `visibilityChanged` on a node of the way, which wakes the update again.
    const Node* hidden = this;
    while (hidden && hidden->isVisible())
        hidden = hidden->parent_;
    if (!hidden) return;
    // Marks the path from this node up to the hidden one, both included. If A is hidden and its
    // grandchild C rests, then C, B and A are marked, and showing A leads `wakeRestingBelow` from
    // A through B to C.
    for (Node* onTheWay = this;; onTheWay = onTheWay->parent_) {
        onTheWay->restingBelow_ = true;
        if (onTheWay == hidden) break;
    }
    restUpdate();
}

// The flag is cleared in the same step as it is read, so one rest is woken once.
void Node::wakeUpdate() {
    if (std::exchange(updateResting_, false)) scheduler_->wakeEveryFrame(this);
}

// Follows the marks down and clears them on the way, leaving unmarked branches alone. It does not
// ask whether the nodes are visible now: an update woken under a node that is still hidden has to
// be put to rest anew.
void Node::wakeRestingBelow() {
    restingBelow_ = false;
    wakeUpdate();
    for (Node* child : children_) {
        if (child->restingBelow_) child->wakeRestingBelow();
    }
}

// The first call comes after one whole interval, not at once.
void Node::schedule(const std::string& name, float interval, Scheduler::Callback callback) {
    scheduleRepeat(name, interval, interval, Scheduler::kForever, std::move(callback));
}

void Node::scheduleOnce(const std::string& name, float delay, Scheduler::Callback callback) {
    scheduleRepeat(name, delay, 0, 1, std::move(callback));
}

void Node::scheduleRepeat(const std::string& name, float firstDelay, float interval, int times,
                          Scheduler::Callback callback) {
    hasAskedScheduler_ = true;
    scheduler_->repeat(this, name, firstDelay, interval, times, std::move(callback));
    holdIfOffScene();
}

// Pauses everything the node has with the scheduler, so a timer started off the scene waits for
// `resumeTimersAndActions`. Both ways of scheduling end here, after the timer has been added.
void Node::holdIfOffScene() {
    if (!running_) scheduler_->pause(this);
}

void Node::unschedule(const std::string& name) {
    if (hasAskedScheduler_) scheduler_->cancel(this, name);
}

void Node::unscheduleAll() {
    if (hasAskedScheduler_) scheduler_->cancelAll(this);
}

bool Node::isScheduled(const std::string& name) const {
    return hasAskedScheduler_ && scheduler_->isScheduled(this, name);
}

// Null is ignored here, whereas `setScheduler` takes it for the default. Running actions are not
// handed over: they are stopped while `actionRunner_` still names the runner that has them.
void Node::setActionRunner(ActionRunner* runner) {
    if (!runner || runner == actionRunner_) return;
    stopAllActions();
    actionRunner_ = runner;
}

// An action started while the node is not running begins paused, as its timers do.
Action* Node::runAction(Action* action) {
    if (!ENGINE_ASSERT(action, "the action to run is null")) return action;
    hasRunActions_ = true;
    actionRunner_->run(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && hasRunActions_) actionRunner_->stop(action, this);
}

// An unknown tag gives null, which `stopAction` ignores.
void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    if (hasRunActions_) actionRunner_->stopAll(this);
}

Action* Node::getActionByTag(int tag) const {
    return hasRunActions_ ? actionRunner_->findByTag(this, tag) : nullptr;
}

int Node::runningActionCount() const {
    return hasRunActions_ ? actionRunner_->count(this) : 0;
}

// A scheduler or runner that the node never used is left out, here and in
// `resumeTimersAndActions`.
void Node::pauseTimersAndActions() {
    if (hasAskedScheduler_) scheduler_->pause(this);
    if (hasRunActions_) actionRunner_->setPaused(this, true);
}

void Node::resumeTimersAndActions() {
    if (hasAskedScheduler_) scheduler_->resume(this);
    if (hasRunActions_) actionRunner_->setPaused(this, false);
}

}  // namespace engine
