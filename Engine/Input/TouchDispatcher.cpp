/*
 * Offers new touches to listeners in order of priority and remembers, for each finger, which of
 * them claimed it. Moves and ends then go to those claimants alone. Registrations are shared
 * between the ordered list and the fingers, so a listener that leaves is cleared in both at once.
 * Callbacks may change either collection, so the loops work on copies or on entries already taken
 * out.
 */
#include "Engine/Input/TouchDispatcher.h"

#include <algorithm>

#include "Engine/Base/Object.h"
#include "Engine/Scene/Stage.h"

namespace engine {

TouchListener::~TouchListener() {
    Stage::shared().touches().remove(this);
}

void TouchDispatcher::add(TouchListener* listener, int priority, bool swallows) {
    auto registration = std::make_shared<Registration>();
    if (const auto known = find(listener); known != registrations_.end()) {
        // The same registration is reused, so fingers that hold it as a claimant keep it and see
        // the new terms.
        registration = *known;
        registration->swallows = swallows;
        // With an unchanged priority it also keeps its place among its equals.
        if (registration->priority == priority) return;
        registrations_.erase(known);
    }
    *registration = {listener, priority, swallows};
    // Goes before the first that is equal or higher: with priorities 0, 5, 5 a new 5 becomes the
    // second.
    const auto place = std::find_if(registrations_.begin(), registrations_.end(),
                                    [priority](const auto& other) { return other->priority >= priority; });
    registrations_.insert(place, registration);
}

void TouchDispatcher::remove(const TouchListener* listener) {
    const auto known = find(listener);
    // Erasing alone would not reach the fingers, which share the registration; the null tells them
    // that the listener has gone.
    if (known == registrations_.end()) return;
    (*known)->listener = nullptr;
    registrations_.erase(known);
}

bool TouchDispatcher::contains(const TouchListener* listener) const {
    return find(listener) != registrations_.end();
}

void TouchDispatcher::clear() {
    for (const auto& registration : std::exchange(registrations_, {}))
        registration->listener = nullptr;
    fingers_.clear();
    enabled_ = true;
}

void TouchDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) cancelAll();
}

void TouchDispatcher::begin(int id, Point location) {
    // If the id is still down, its earlier claimants hear a cancel before the entry is replaced.
    cancel(id);
    if (!enabled_) return;

    Finger finger{{id, location, location, location}, {}};
    for (const auto& registration : Registrations(registrations_)) {
        if (!registration->listener) continue;
        const KeepAlive keep(dynamic_cast<Object*>(registration->listener));
        const bool claimed = registration->listener->onTouchBegan(finger.touch);
        if (claimed) finger.claimants.push_back(registration);
        // A listener may have switched touches off just now. This finger is not in the map yet, so
        // cancelAll missed it; it is entered and then cancelled below, for the sake of those that
        // claimed it.
        if ((claimed && registration->swallows) || !enabled_) break;
    }
    fingers_[id] = std::move(finger);
    if (!enabled_) cancel(id);
}

void TouchDispatcher::move(int id, Point location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end() || found->second.touch.location == location) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);

    // A copy, because a callback may end or cancel this finger and so destroy the entry.
    const Finger finger = found->second;
    for (const auto& claimant : finger.claimants) {
        if (!fingers_.contains(id)) break;  // an earlier listener had it cancelled
        // Told one by one, so that after a cancel the remaining claimants do not get a move for a
        // touch that is over.
        tell({finger.touch, {claimant}}, &TouchListener::onTouchMoved);
    }
}

void TouchDispatcher::end(int id, Point location) {
    // Taken out before anyone is told, so a callback that cancels all touches cannot finish this
    // one twice.
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    Touch& touch = lifted.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    tell(lifted.mapped(), &TouchListener::onTouchEnded);
}

void TouchDispatcher::cancel(int id) {
    if (const auto lifted = fingers_.extract(id)) tell(lifted.mapped(), &TouchListener::onTouchCancelled);
}

void TouchDispatcher::cancelAll() {
    // Looks up the first finger anew each time, as callbacks may alter the map and invalidate an
    // iterator.
    while (!fingers_.empty())
        cancel(fingers_.begin()->first);
}

TouchDispatcher::Registrations::const_iterator TouchDispatcher::find(const TouchListener* listener) const {
    return std::find_if(registrations_.begin(), registrations_.end(),
                        [listener](const auto& registration) { return registration->listener == listener; });
}

void TouchDispatcher::tell(const Finger& finger, void (TouchListener::*event)(const Touch&)) {
    for (const auto& claimant : finger.claimants) {
        if (!claimant->listener) continue;
        const KeepAlive keep(dynamic_cast<Object*>(claimant->listener));
        (claimant->listener->*event)(finger.touch);
    }
}

}  // namespace engine
