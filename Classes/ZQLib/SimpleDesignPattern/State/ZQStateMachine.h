#pragma once

#include "ZQLib/OtherUtil/Ticker.h"
#include "ZQLib/SimpleDesignPattern/State/ZQChainStateTool.h"

#include <optional>

namespace zqLib {

/// Runs a chain of states, one tick in each `update`, and stops when none is left.
///
/// A state that has ended hands over at once, but its successor is entered only in the next tick.
class ZQStateMachine : public engine::Object {
public:
    enum class NextStateType { InListOrder = 0, ByName = 1 };

    void update(float dt);

    /// Clears the machine, which also ends its scheduling, then shares the chain's states and stands on
    /// the first.
    void set_chain_state_list(const ZQChainStateTool* chain);
    /// Only appends: an idle machine stays idle.
    void push_state(ZQStateBase* state) { states_.emplace_back(state); }
    /// Exits the current state and moves on in the list, without entering the next.
    void pop_state(bool erase);
    /// Moves on by the machine's `NextStateType`. A state's next-state pointer may name a state that is
    /// not in the list, which then joins it.
    ZQStateBase* changeToNextState();

    void set_state_to_first() { moveTo(0); }
    /// Runs the chain again from its first state.
    void reset();
    /// An unknown name stops the machine.
    void set_now_state(const ZQString& name) { position_ = get_state(name); }
    ZQStateBase* set_state(const ZQString& name);

    /// The place of the named state in the list.
    std::optional<int> get_state(const ZQString& name) const;
    ZQStateBase* getStateByName(const ZQString& name) const { return stateAt(get_state(name)); }
    ZQStateBase* get_now_state() const { return stateAt(position_); }

    NextStateType getNextStateType() const { return nextStateType_; }
    void setNextStateType(NextStateType type) { nextStateType_ = type; }

    /// Ticks after every interval, or in every frame when it is not above 0.
    void startByScheduler(float interval);
    void endByScheduler() { ticker_.stop(); }

    void _clear();
    /// `_clear`, but only the first time.
    void clear();

private:
    ZQStateBase* stateAt(std::optional<int> place) const { return place ? states_[*place].get() : nullptr; }
    std::optional<int> inList(int place) const;
    void moveTo(int place) { position_ = inList(place); }
    int findOrAppend(ZQStateBase* state);

    bool enterPending_ = true;
    StateList states_;
    std::optional<int> position_;
    StateNames names_;
    bool clearPending_ = true;
    Ticker ticker_;
    NextStateType nextStateType_ = NextStateType::InListOrder;
};

}  // namespace zqLib
