#include "ZQLib/SimpleDesignPattern/State/ZQWrapState.h"

namespace zqLib {
namespace {

/// Updates the state, and exits it when that was its last update.
bool runsToItsEnd(ZQStateBase& state, float dt) {
    state.stateUpdate(dt);
    if (!state.stateIsChange()) return false;
    state.stateExit();
    return true;
}

}  // namespace

void ZQSpawnState::addState(ZQStateBase* child) {
    children_.emplace_back(child);
    if (getIsStarted()) child->stateEnter();
}

void ZQSpawnState::state_enter() {
    // A copy, because a child that is added meanwhile has been entered by `addState`.
    for (const auto& child : std::list(children_))
        child->stateEnter();
}

void ZQSpawnState::state_update(float dt) {
    for (auto child = children_.begin(); child != children_.end();)
        child = runsToItsEnd(**child, dt) ? children_.erase(child) : std::next(child);
}

bool ZQSpawnState::state_is_change() {
    return std::ranges::all_of(children_, [](const auto& child) { return child->stateIsChange(); });
}

void ZQSpawnState::state_exit() {
    for (const auto& child : children_)
        child->stateExit();
}

void ZQSequenceState::state_enter() {
    if (!children_.empty()) children_.front()->stateEnter();
}

void ZQSequenceState::state_update(float dt) {
    if (children_.empty()) return;
    ZQStateBase& current = *children_.front();
    if (!current.getIsStarted()) current.stateEnter();  // it was added when the sequence had run dry
    if (runsToItsEnd(current, dt)) {
        children_.pop_front();
        state_enter();
    }
}

}  // namespace zqLib
