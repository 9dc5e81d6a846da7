#pragma once

#include "ZQLib/OtherUtil/Ticker.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQEvent.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

#include <cstdint>
#include <deque>
#include <map>

namespace zqLib {

/// The observers of one subject, by event id.
///
/// Observers may come and go while an event is being dispatched: one that has left is not called any
/// more, one that has joined is called in its turn, and no other is passed over.
class ZQObserverEventDispatcher : public engine::Object {
public:
    /// An observer that is added twice hears each event twice.
    void addObserver(int id, ZQObserver* observer);
    /// Takes back the observer's earliest subscription.
    void removeObserver(int id, ZQObserver* observer);
    void dispatchEvent(ZQObserverEvent* event);

    /// The number of event ids that have observers.
    int getObserverCount() const { return static_cast<int>(observers_.size()); }
    void clear() { observers_.clear(); }

private:
    /// Keyed by a running number, which a dispatch can go on from whatever has changed meanwhile.
    using Subscriptions = std::map<std::uint64_t, ZQPPtr<ZQObserver>>;

    std::map<int, Subscriptions> observers_;
    std::uint64_t subscriptionsMade_ = 0;
};

/// Queues events and delivers them, in `update`, to the observers of their subject and id.
class ZQObsEventCenter : public engine::Object {
public:
    /// A subject that is registered already is reported and gives null.
    ZQObserverEventDispatcher* subjectRegister(int subject);
    void subscribeEvent(int subject, int id, ZQObserver* observer);
    void unSubscribeEvent(int subject, int id, ZQObserver* observer);

    void pushEvent(ZQObserverEvent* event) { queue_.emplace_back(event); }
    /// Events that are pushed during the delivery wait for the next call.
    void update(float dt);

    /// Removes the subject with the lowest number, with all its observers.
    void clear();

    /// Has `update` called in every frame, until `end`.
    void start();
    void end() { ticker_.stop(); }

private:
    ZQObserverEventDispatcher* dispatcherOf(int subject);

    std::deque<ZQPtr<ZQObserverEvent>> queue_;
    std::map<int, ZQPtr<ZQObserverEventDispatcher>> dispatchers_;
    Ticker ticker_;
};

}  // namespace zqLib
