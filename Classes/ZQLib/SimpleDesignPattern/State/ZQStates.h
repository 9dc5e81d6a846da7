#pragma once

#include "ZQLib/SimpleDesignPattern/State/ZQStateBase.h"

#include <functional>

namespace zqLib {

/// Ends at once, and sends a machine that goes by names to the named state.
class ZQJumpState : public engine::Object, public ZQStateBase {
public:
    static ZQJumpState* create(const ZQString& target) { return NEW<ZQJumpState>(target); }
    explicit ZQJumpState(ZQString target) : target_(std::move(target)) {}

private:
    bool state_is_change() override { return true; }
    void state_exit() override { set_next_state(target_); }

    ZQString target_;
};

/// Calls member functions of a target, which it does not keep alive.
class ZQFuncCallState : public engine::Object, public ZQStateBase {
public:
    /// Calls `update` once.
    template <class Target, class Owner>
    static ZQFuncCallState* create(Target* target, void (Owner::*update)(float)) {
        return NEW<ZQFuncCallState>(bind(target, update), nullptr, true);
    }

    /// Calls `update` in every tick, until `isDone` has said so once.
    template <class Target, class Owner, class Question>
    static ZQFuncCallState* createWithUpdate(Target* target, void (Owner::*update)(float), Question isDone) {
        std::function<bool()> question;
        if constexpr (!std::is_null_pointer_v<Question>) {
            if (target && isDone) question = std::bind_front(isDone, target);
        }
        return NEW<ZQFuncCallState>(bind(target, update), std::move(question), false);
    }

    ZQFuncCallState(std::function<void(float)> update, std::function<bool()> isDone, bool done)
        : done_(done), isDone_(std::move(isDone)), update_(std::move(update)) {}

private:
    template <class Target, class Update>
    static std::function<void(float)> bind(Target* target, Update update) {
        if (!target || !update) return nullptr;
        return std::bind_front(update, target);
    }

    void state_update(float dt) override;
    bool state_is_change() override;

    bool done_;
    std::function<bool()> isDone_;
    std::function<void(float)> update_;
};

/// Waits for a time, then runs its inner state, if it has one.
class ZQDelayState : public engine::Object, public ZQStateBase {
public:
    static ZQDelayState* create(float delay, ZQStateBase* inner = nullptr);
    ZQDelayState() : ZQStateBase("Delay State") {}

    void init(float delay, ZQStateBase* inner);

private:
    void state_enter() override;
    void state_update(float dt) override;
    bool state_is_change() override;
    void state_exit() override;

    float delay_ = 0;
    float secondsLeft_ = 0;
    ZQPPtr<ZQStateBase> inner_;
    bool waiting_ = true;
};

/// The question that a `ZQIsDoNextState` asks in every tick while it waits.
class IsDoNextCheck : public engine::Object {
public:
    virtual bool isDoNext(float dt) = 0;
};

/// Waits until its check says yes, then runs its next state. Without a check it ends at once.
class ZQIsDoNextState : public engine::Object, public ZQStateBase {
public:
    explicit ZQIsDoNextState(IsDoNextCheck* check = nullptr, ZQStateBase* next = nullptr)
        : ZQStateBase("IsDoNext State"), check_(check), inner_(next) {}

    void addIsDoNextCheck(IsDoNextCheck* check) { check_ = check; }
    void addNextState(ZQStateBase* next) { inner_ = next; }

private:
    enum class Phase { Waiting, Running, Done };

    void state_enter() override { phase_ = Phase::Waiting; }
    void state_update(float dt) override;
    bool state_is_change() override;
    void state_exit() override;

    ZQPtr<IsDoNextCheck> check_;
    ZQPPtr<ZQStateBase> inner_;
    Phase phase_ = Phase::Waiting;
};

}  // namespace zqLib
