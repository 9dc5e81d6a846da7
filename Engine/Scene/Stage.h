#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Input/KeypadDispatcher.h"
#include "Engine/Input/TouchDispatcher.h"

namespace engine {

class ActionRunner;

/// What every node shares: the main scheduler, the action runner, the input dispatchers and the design size.
///
/// It needs no window, so logic runs without one. The director ticks the scheduler once a frame, and that
/// steps the actions before anything else.
class Stage {
public:
    static Stage& shared();

    Scheduler& scheduler() { return *scheduler_; }
    ActionRunner& actions() { return *actions_; }
    TouchDispatcher& touches() { return touches_; }
    KeypadDispatcher& keypad() { return keypad_; }

    /// The size of world space.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    /// Makes the node as large as world space, turning about its middle and placed by its corner.
    void cover(Node& node) const;

    /// Drops every timer, action and listener.
    void reset();

private:
    Stage();
    ~Stage();

    Ref<Scheduler> scheduler_;
    Ref<ActionRunner> actions_;
    TouchDispatcher touches_;
    KeypadDispatcher keypad_;
    Size size_{640, 960};
};

}  // namespace engine
