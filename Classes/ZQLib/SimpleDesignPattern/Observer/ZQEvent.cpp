/*
 * Stores events and their parameters, which sit in a vector with a map from names to positions
 * beside it. Lookup by name ends in lookup by index, so both containers have to change together.
 */
#include "ZQLib/SimpleDesignPattern/Observer/ZQEvent.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace zqLib {

void ZQParamVec::addParam(ZQPtr<engine::Object> param, const char* name) {
    // Taken before the push, the size is the new parameter's index. A later one under a used name
    // is reachable by index only.
    if (name) positions_.emplace(name, static_cast<int>(params_.size()));
    params_.push_back(std::move(param));
}

engine::Object* ZQParamVec::getParam(int index) const {
    if (index >= 0 && std::cmp_less(index, params_.size())) return params_[index];
    ENGINE_ASSERT(false, engine::format("idx<%d> out of bounds<%zu> !!!", index, params_.size()));
    return nullptr;
}

engine::Object* ZQParamVec::getParam(const std::string& name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : getParam(found->second);
}

void ZQParamVec::clear() {
    params_.clear();
    // Names left behind would point at positions that no longer exist.
    positions_.clear();
}

void ZQEvent::clear() {
    // The sender is not reset here and stays as it was set.
    group_ = 0;
    eventID_ = 0;
    params_.clear();
}

ZQObserverEvent* ZQObserverEvent::eventWithType(int subject, int id) {
    return eventWithSender(nullptr, subject, id);
}

ZQObserverEvent* ZQObserverEvent::eventWithSender(ZQEventSender* sender, int subject, int id) {
    auto* event = NEW<ZQObserverEvent>();
    event->setEventSender(sender);
    event->setSubjectID(subject);
    event->setEventIDOfSubject(id);
    return event;
}

}  // namespace zqLib
