/*
 * Wraps the overridable steps of a state in flags that tell whether it has started and been
 * updated, and counts down its optional update interval.
 */
#include "ZQLib/SimpleDesignPattern/State/ZQStateBase.h"

#include "ZQLib/OtherUtil/ZQLog.h"

namespace zqLib {

ZQStateBase::~ZQStateBase() {
    ZQLogSystemClass::singleton()->showLog(kStateLogTag, "%s state destroy !!!", name_.c_str());
}

void ZQStateBase::stateEnter() {
    started_ = true;
    updated_ = false;
    state_enter();
}

void ZQStateBase::stateUpdate(float dt) {
    updated_ = true;
    state_update(dt);
}

void ZQStateBase::stateExit() {
    state_exit();
    started_ = false;
    updated_ = false;
}

void ZQStateBase::setUpdateInterval(float interval) {
    interval_ = interval;
    resetUpdateInterval(0);
}

void ZQStateBase::resetUpdateInterval(float overshoot) {
    // Here `overshoot` is the whole tick, not the excess. With an interval of 1 and 0.2 left, a
    // tick of 0.5 leaves 1 - 0.3 = 0.7.
    intervalLeft_ =
        overshoot == 0 || intervalLeft_ == 0 ? interval_ : interval_ - (overshoot - intervalLeft_);
}

bool ZQStateBase::calUpdateInterval(float dt) {
    if (interval_ <= 0) return true;
    if (dt < intervalLeft_) {
        intervalLeft_ -= dt;
        return false;
    }
    resetUpdateInterval(dt);
    return true;
}

}  // namespace zqLib
