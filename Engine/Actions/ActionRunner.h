#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

/// Steps the running actions of nodes, in the order they were started.
///
/// It keeps a node alive only during a step; a node's actions end with it. An action that is started during
/// a tick takes its first step in the next one.
class ActionRunner : public Object {
public:
    ActionRunner();
    ~ActionRunner() override;

    void tick(float dt);

    void run(Action* action, Node* node, bool paused);
    void stop(const Action* action, const Node* node);
    void stopAll(const Node* node);
    void clear();

    Action* findByTag(const Node* node, int tag) const;
    int count(const Node* node) const;

    /// Holds the actions that the node has so far, or lets them go on.
    void setPaused(const Node* node, bool paused);

private:
    struct Run;
    using Runs = std::vector<std::shared_ptr<Run>>;

    const Runs& runsOf(const Node* node) const;
    void finish(Run& run);

    Runs runs_;
    std::unordered_map<const Node*, Runs> byNode_;
};

}  // namespace engine
