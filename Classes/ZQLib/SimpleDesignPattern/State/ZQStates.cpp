/*
 * Implements states that call functions, wait for a time or wait for a check. The two waiting
 * kinds hand enter, update and exit on to an optional inner state once the wait is over, and then
 * end when it does.
 */
#include "ZQLib/SimpleDesignPattern/State/ZQStates.h"

namespace zqLib {

void ZQFuncCallState::state_update(float dt) {
    if (update_) update_(dt);
}

bool ZQFuncCallState::state_is_change() {
    done_ = done_ || (isDone_ && isDone_());
    return done_;
}

ZQDelayState* ZQDelayState::create(float delay, ZQStateBase* inner) {
    auto* state = NEW<ZQDelayState>();
    state->init(delay, inner);
    return state;
}

void ZQDelayState::init(float delay, ZQStateBase* inner) {
    delay_ = delay;
    inner_ = inner;
    secondsLeft_ = 0;
    waiting_ = true;
}

void ZQDelayState::state_enter() {
    waiting_ = true;
    secondsLeft_ = delay_;
}

void ZQDelayState::state_update(float dt) {
    if (!waiting_) {
        if (inner_) inner_->stateUpdate(dt);
        return;
    }
    secondsLeft_ -= dt;
    // With an inner state, exactly 0 still waits: a delay of 1 in ticks of 0.5 enters it in the
    // third tick.
    if (secondsLeft_ >= 0) return;
    secondsLeft_ = 0;
    waiting_ = false;
    if (inner_) inner_->stateEnter();
}

bool ZQDelayState::state_is_change() {
    // A freshly entered inner state reports no change before its first update, which comes a tick
    // later.
    return secondsLeft_ == 0 && (!inner_ || inner_->stateIsChange());
}

void ZQDelayState::state_exit() {
    secondsLeft_ = 0;
    if (inner_) inner_->stateExit();
}

void ZQIsDoNextState::state_update(float dt) {
    if (phase_ == Phase::Running) {
        // This phase is reached only with an inner state, which must stay set while it runs.
        inner_->stateUpdate(dt);
    } else if (!check_) {
        phase_ = Phase::Done;
    } else if (phase_ == Phase::Waiting && check_->isDoNext(dt)) {
        phase_ = inner_ ? Phase::Running : Phase::Done;
        if (inner_) inner_->stateEnter();
    }
}

bool ZQIsDoNextState::state_is_change() {
    return phase_ == Phase::Done || (inner_ && inner_->stateIsChange());
}

void ZQIsDoNextState::state_exit() {
    if (inner_) inner_->stateExit();
}

}  // namespace zqLib
