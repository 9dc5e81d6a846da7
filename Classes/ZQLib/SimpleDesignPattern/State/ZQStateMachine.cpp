/*
 * Takes the current state through enter, update and exit, tick by tick. `position_` is its index
 * in the list and is empty when the machine is idle, while `enterPending_` tells that a state has
 * yet to be entered. `changeToNextState` sets both after an exit, for `update` to act on.
 */
#include "ZQLib/SimpleDesignPattern/State/ZQStateMachine.h"

namespace zqLib {

void ZQStateMachine::update(float dt) {
    // Held for the whole tick, because the state's own update may clear the list.
    ZQPPtr<ZQStateBase> state = get_now_state();
    if (state && state->getIsForceStateEnd()) {
        state->stateExit();
        state = changeToNextState();
    }
    if (!state) return;

    // After a forced end above, the successor is entered and updated in this same tick.
    if (std::exchange(enterPending_, false)) state->stateEnter();
    state->stateUpdate(dt);
    if (state != get_now_state()) return;  // its own update has cleared or redirected the machine

    // A repeating state that is forced to end during its update leaves at the start of the next
    // tick, where repeating is not asked about.
    if ((state->stateIsChange() || state->getIsForceStateEnd()) && !state->getIsRepeat()) {
        state->stateExit();
        changeToNextState();
    }
}

ZQStateBase* ZQStateMachine::changeToNextState() {
    const ZQStateBase* finished = get_now_state();
    if (!finished) return nullptr;

    // Behind the last state, `moveTo` finds no place and the machine falls idle.
    if (nextStateType_ == NextStateType::InListOrder)
        moveTo(*position_ + 1);
    else if (!finished->next_state_str().empty())
        set_now_state(finished->next_state_str());
    else if (finished->next_state_ptr())
        moveTo(findOrAppend(finished->next_state_ptr()));
    else
        position_.reset();

    if (position_) enterPending_ = true;
    return get_now_state();
}

void ZQStateMachine::set_chain_state_list(const ZQChainStateTool* chain) {
    if (!chain) return;
    _clear();
    chain->list_to_list(states_);
    // The list was empty before the chain was added, so the chain's places hold here unchanged.
    chain->map_to_map(names_);
    set_state_to_first();
}

void ZQStateMachine::pop_state(bool erase) {
    if (ZQStateBase* state = get_now_state(); state && state->getIsStarted()) state->stateExit();
    if (!position_) return;

    // Erasing moves the followers down by one. Popping place 1 of A, B, C drops B's name, turns
    // C's place from 2 into 1, and leaves the machine at 1.
    const int popped = *position_;
    if (erase) {
        states_.erase(states_.begin() + popped);
        std::erase_if(names_, [popped](const auto& entry) { return entry.second == popped; });
        for (auto& [name, place] : names_) {
            if (place > popped) --place;
        }
    }
    moveTo(erase ? popped : popped + 1);
}

void ZQStateMachine::reset() {
    enterPending_ = true;
    set_state_to_first();
}

ZQStateBase* ZQStateMachine::set_state(const ZQString& name) {
    set_now_state(name);
    return get_now_state();
}

std::optional<int> ZQStateMachine::get_state(const ZQString& name) const {
    const auto found = names_.find(name);
    return found == names_.end() ? std::nullopt : inList(found->second);
}

void ZQStateMachine::startByScheduler(float interval) {
    ticker_.start(interval, [this](float dt) { update(dt); });
}

void ZQStateMachine::_clear() {
    endByScheduler();
    enterPending_ = true;
    position_.reset();
    names_.clear();
    states_.clear();
}

void ZQStateMachine::clear() {
    if (std::exchange(clearPending_, false)) _clear();
}

std::optional<int> ZQStateMachine::inList(int place) const {
    return place >= 0 && std::cmp_less(place, states_.size()) ? std::optional(place) : std::nullopt;
}

int ZQStateMachine::findOrAppend(ZQStateBase* state) {
    const auto place = std::find(states_.begin(), states_.end(), state) - states_.begin();
    // An appended state lands at the old size, which `place` already holds.
    if (std::cmp_equal(place, states_.size())) push_state(state);
    return static_cast<int>(place);
}

}  // namespace zqLib
