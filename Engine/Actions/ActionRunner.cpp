/*
 * Each run is shared by two lists: `runs_` gives the stepping order, and `byNode_` finds the runs
 * of one node. Finishing a run takes it out of `byNode_` at once but only empties it in `runs_`,
 * where the end of the next full pass of `tick` sweeps it out. Actions can therefore start and
 * stop others in the middle of a tick without shifting the indexes.
 */
#include "Engine/Actions/ActionRunner.h"

#include "Engine/Scene/Node.h"

namespace engine {

struct ActionRunner::Run {
    Ref<Action> action;  // null once the run is over
    Node* node;          // a node stops its actions before it goes
    bool paused;
};

ActionRunner::ActionRunner() = default;
ActionRunner::~ActionRunner() = default;

void ActionRunner::tick(float dt) {
    const KeepAlive keep(this);
    // The count is taken once, so runs appended during the loop wait for the next tick.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        if (!run.action || run.paused) continue;
        const KeepAlive keepNode(run.node);
        const Ref<Action> action = run.action;
        action->step(dt);
        // The step may already have stopped this run, which must not be finished twice.
        if (run.action && action->isDone()) finish(run);
    }
    std::erase_if(runs_, [](const auto& run) { return !run->action; });
}

void ActionRunner::run(Action* action, Node* node, bool paused) {
    // Made before the stop, so that it holds the action while an earlier run of it lets go.
    const auto run = std::make_shared<Run>(Run{action, node, paused});
    stop(action, node);
    runs_.push_back(run);
    byNode_[node].push_back(run);
    action->start(node);
}

void ActionRunner::stop(const Action* action, const Node* node) {
    for (const auto& run : runsOf(node)) {
        // Returns at once, because `finish` changes the list being looped over.
        if (run->action.get() == action) return finish(*run);
    }
}

void ActionRunner::stopAll(const Node* node) {
    // Looked up afresh each time, since `finish` erases the node's entry with its last run.
    while (!runsOf(node).empty())
        finish(*runsOf(node).back());
}

void ActionRunner::clear() {
    while (!byNode_.empty())
        stopAll(byNode_.begin()->first);
}

Action* ActionRunner::findByTag(const Node* node, int tag) const {
    for (const auto& run : runsOf(node)) {
        if (run->action->tag() == tag) return run->action;
    }
    return nullptr;
}

int ActionRunner::count(const Node* node) const {
    return static_cast<int>(runsOf(node).size());
}

void ActionRunner::setPaused(const Node* node, bool paused) {
    for (const auto& run : runsOf(node))
        run->paused = paused;
}

const ActionRunner::Runs& ActionRunner::runsOf(const Node* node) const {
    static const Runs kNone;
    const auto found = byNode_.find(node);
    return found == byNode_.end() ? kNone : found->second;
}

void ActionRunner::finish(Run& run) {
    // Let go of last: what the action has captured may stop other actions as it goes.
    const Ref<Action> action = std::exchange(run.action, nullptr);
    const auto owned = byNode_.find(run.node);
    std::erase_if(owned->second, [&run](const auto& other) { return other.get() == &run; });
    if (owned->second.empty()) byNode_.erase(owned);
    action->stop();
}

}  // namespace engine
