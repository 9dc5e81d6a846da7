#pragma once

#include "ZQLib/SimpleDesignPattern/State/ZQStateBase.h"

#include <list>

namespace zqLib {

/// A state that is made of other states.
class ZQWrapState : public engine::Object, public ZQStateBase {
public:
    using ZQStateBase::ZQStateBase;

    virtual void addState(ZQStateBase* child) = 0;
};

/// Runs its children side by side and ends with the last. It drops each as it ends, so it runs only once.
class ZQSpawnState : public ZQWrapState {
public:
    static ZQSpawnState* create() { return NEW<ZQSpawnState>(); }
    ZQSpawnState() : ZQWrapState("Spawn_State") {}

    /// A child that joins a running spawn is entered at once.
    void addState(ZQStateBase* child) override;

protected:
    void state_enter() override;
    void state_update(float dt) override;
    bool state_is_change() override;
    void state_exit() override;

    std::list<ZQPPtr<ZQStateBase>> children_;
};

/// Runs its children one after the other, and likewise only once.
class ZQSequenceState : public ZQSpawnState {
public:
    static ZQSequenceState* create() { return NEW<ZQSequenceState>(); }

    void addState(ZQStateBase* child) override { children_.emplace_back(child); }

protected:
    void state_enter() override;
    void state_update(float dt) override;
};

}  // namespace zqLib
