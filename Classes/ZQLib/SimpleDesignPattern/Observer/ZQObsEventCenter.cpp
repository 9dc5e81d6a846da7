/*
 * Routes queued events by subject to a dispatcher, and from there by event id to its observers.
 * Pushed events rest in the queue until `update`, which `start` ties to the frame ticker.
 * Subscribing creates a missing dispatcher, so a subject has to be registered before its first
 * subscription: afterwards `subjectRegister` asserts and gives null.
 */
#include "ZQLib/SimpleDesignPattern/Observer/ZQObsEventCenter.h"

#include "Engine/Base/Log.h"

#include <algorithm>

namespace zqLib {

void ZQObserverEventDispatcher::addObserver(int id, ZQObserver* observer) {
    // Numbers start at 1, so a dispatch that begins at 0 passes over none.
    observers_[id].emplace(++subscriptionsMade_, observer);
}

void ZQObserverEventDispatcher::removeObserver(int id, ZQObserver* observer) {
    const auto list = observers_.find(id);
    if (list == observers_.end()) return;
    const auto found =
        std::ranges::find(list->second, observer, [](const auto& entry) { return entry.second.get(); });
    if (found != list->second.end()) list->second.erase(found);
    if (list->second.empty()) observers_.erase(list);
}

void ZQObserverEventDispatcher::dispatchEvent(ZQObserverEvent* event) {
    const int id = event->getEventIDOfSubject();
    // The list is looked up afresh in each round, since a callback may change or erase it. If 1, 4
    // and 6 subscribed and 4 removes 6, nothing follows 4 and the loop ends.
    for (std::uint64_t served = 0; observers_.contains(id);) {
        const Subscriptions& list = observers_.at(id);
        const auto next = list.upper_bound(served);
        if (next == list.end()) break;
        served = next->first;
        // A copy, because the callback may erase the entry that `next` points to.
        const ZQPPtr<ZQObserver> observer = next->second;
        observer->actionForsubscribeEvent(event);
    }
}

ZQObserverEventDispatcher* ZQObsEventCenter::subjectRegister(int subject) {
    if (!dispatchers_.contains(subject)) return dispatcherOf(subject);
    ENGINE_ASSERT(false, "subject_id can register only once !!!");
    return nullptr;
}

void ZQObsEventCenter::subscribeEvent(int subject, int id, ZQObserver* observer) {
    dispatcherOf(subject)->addObserver(id, observer);
}

void ZQObsEventCenter::unSubscribeEvent(int subject, int id, ZQObserver* observer) {
    dispatcherOf(subject)->removeObserver(id, observer);
}

void ZQObsEventCenter::update(float /*dt*/) {
    // The queue is emptied first, so a push from an observer cannot disturb this loop.
    for (const auto& event : std::exchange(queue_, {})) {
        const auto found = dispatchers_.find(event->getSubjectID());
        // An event whose subject has no dispatcher is dropped.
        if (found == dispatchers_.end()) continue;
        const ZQPtr<ZQObserverEventDispatcher> dispatcher = found->second;
        dispatcher->dispatchEvent(event);
    }
}

void ZQObsEventCenter::clear() {
    if (dispatchers_.empty()) return;
    // Emptied before it is let go, so a dispatch that is under way in it stops.
    dispatchers_.begin()->second->clear();
    dispatchers_.erase(dispatchers_.begin());
}

void ZQObsEventCenter::start() {
    ticker_.start(Ticker::kEveryFrame, [this](float dt) { update(dt); });
}

ZQObserverEventDispatcher* ZQObsEventCenter::dispatcherOf(int subject) {
    auto& dispatcher = dispatchers_[subject];
    if (!dispatcher) dispatcher = NEW<ZQObserverEventDispatcher>();
    return dispatcher;
}

}  // namespace zqLib
