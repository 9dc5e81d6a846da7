#pragma once

#include "Engine/Base/Object.h"

namespace engine {

class Node;

/// A change to a node that takes a set time, which may be none.
///
/// `Node::runAction` starts it and steps it each frame. It can also be driven by hand: `start` it, then
/// `setProgress` to any share, in any order. One action serves one node at a time and can be started again.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0) : duration_(duration > 0 ? duration : 0) {}

    /// Binds the action to a node and rewinds it. Overrides note the node's starting values, and change
    /// nothing.
    virtual void start(Node* target);
    /// Puts the node where the action has it after this share of its time, 0 to 1 (easings overshoot).
    virtual void setProgress(float progress) = 0;
    virtual void step(float dt);
    virtual bool isDone() const { return done_; }

    Node* target() const { return target_; }
    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Whether it was stopped since its start. An action of several parts looks at this between them, since
    /// a part may call code that stops it.
    bool isStopped() const { return stopped_; }
    virtual void stop() { stopped_ = true; }

private:
    Node* target_ = nullptr;
    float duration_;
    double elapsed_ = 0;
    int tag_ = kNoTag;
    bool done_ = false;
    bool stopped_ = false;
};

}  // namespace engine
