/*
 * Makes a requested state change only at the start of an update, before the new state's first run.
 */
#include "Toolkit/State/CFSM.h"

void CFSM::cfsmUpdate(float dt) {
    if (next_) {
        current_->executeEndState(dt);
        // Cleared before the begin phase, so that a change requested there survives until the next
        // update.
        current_ = std::exchange(next_, nullptr);
        universalStateBegin();
        current_->executeBeginState(dt);
    }
    current_->executeState(dt);
}

bool CFSM::gotoState(CState& state) {
    next_ = &state;
    return true;
}
