#pragma once

#include "ZQLib/SimpleDesignPattern/State/ZQStateBase.h"

#include <map>
#include <vector>

namespace zqLib {

using StateList = std::vector<ZQPPtr<ZQStateBase>>;
/// From a state's name to its place in a `StateList`.
using StateNames = std::map<ZQString, int>;

/// Collects states, with or without names, into a chain for a `ZQStateMachine`.
/// Of two states with one name, the first keeps it. Looking up an unknown name is logged.
class ZQChainStateTool : public engine::Object {
public:
    void push_state(ZQStateBase* state, const ZQString& name = {});
    /// Shares the other chain's states from one name through another. An empty or unknown name stands
    /// for that end of the chain.
    void push_state(const ZQChainStateTool& other, const ZQString& from, const ZQString& to);
    void set_state_to_map(const ZQString& name, int place) { names_.emplace(name, place); }

    /// -1, the end of the list or null for an unknown name.
    int get_stateItIdx_from_map(const ZQString& name) const;
    StateList::const_iterator get_stateIt_from_map(const ZQString& name) const;
    StateList::const_iterator get_state_it(const ZQString& name) const { return get_stateIt_from_map(name); }
    ZQStateBase* get_state_from_map(const ZQString& name) const;
    ZQStateBase* get_state(const ZQString& name) const { return get_state_from_map(name); }

    ZQStateBase* get_start_state() const { return states_.empty() ? nullptr : states_.front().get(); }
    const StateList& getStateChainLst() const { return states_; }

    /// These two add to what is given.
    void list_to_list(StateList& states) const {
        states.insert(states.end(), states_.begin(), states_.end());
    }
    void map_to_map(StateNames& names) const { names.insert(names_.begin(), names_.end()); }

    void clear_state_map() { names_.clear(); }
    void reset();

private:
    StateList states_;
    StateNames names_;
};

}  // namespace zqLib
