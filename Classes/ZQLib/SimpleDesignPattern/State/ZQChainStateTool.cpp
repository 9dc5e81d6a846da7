/*
 * Keeps states in order in one list, beside a map from names to places in it. Lookups by name go
 * through `get_stateItIdx_from_map`, which checks the stored place against the list, since
 * `set_state_to_map` accepts any number.
 */
#include "ZQLib/SimpleDesignPattern/State/ZQChainStateTool.h"

#include "ZQLib/OtherUtil/ZQLog.h"

namespace zqLib {

void ZQChainStateTool::push_state(ZQStateBase* state, const ZQString& name) {
    if (!name.empty()) {
        state->set_state_name(name);
        // Before the append, the size is the place that the state will take: 2 for the third.
        set_state_to_map(name, static_cast<int>(states_.size()));
    }
    states_.emplace_back(state);
}

void ZQChainStateTool::push_state(const ZQChainStateTool& other, const ZQString& from, const ZQString& to) {
    const auto placeOf = [&other](const ZQString& name, int otherwise) {
        const int place = name.empty() ? -1 : other.get_stateItIdx_from_map(name);
        return place < 0 ? otherwise : place;
    };
    // In a chain A, B, C, from "B" to an empty name gives places 1 to 2. When the other chain is
    // empty, or `from` lies behind `to`, nothing is added.
    const int last = placeOf(to, static_cast<int>(other.states_.size()) - 1);
    for (int place = placeOf(from, 0); place <= last; ++place) {
        ZQStateBase* state = other.states_[place];
        push_state(state, state->get_state_name());
    }
}

int ZQChainStateTool::get_stateItIdx_from_map(const ZQString& name) const {
    const auto found = names_.find(name);
    if (found != names_.end() && found->second >= 0 && std::cmp_less(found->second, states_.size()))
        return found->second;
    ZQLogSystemClass::singleton()->showLog(kStateLogTag, "%s state not set name to map !!!", name.c_str());
    return -1;
}

StateList::const_iterator ZQChainStateTool::get_stateIt_from_map(const ZQString& name) const {
    const int place = get_stateItIdx_from_map(name);
    return place < 0 ? states_.end() : states_.begin() + place;
}

ZQStateBase* ZQChainStateTool::get_state_from_map(const ZQString& name) const {
    const auto found = get_stateIt_from_map(name);
    return found == states_.end() ? nullptr : found->get();
}

void ZQChainStateTool::reset() {
    names_.clear();
    states_.clear();
}

}  // namespace zqLib
