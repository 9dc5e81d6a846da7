#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Base/Object.h"

namespace engine {

/// Calls back every frame or after set times, on behalf of engine objects.
///
/// It does not keep an owner alive: the calls end when the owner does. An owner has at most one per-frame
/// call and one timer of each name; scheduling it again changes its terms and keeps the time already waited.
/// A tick runs the per-frame calls by priority, then the timers that are due in the order they were set.
/// Callbacks may schedule, cancel or destroy anything; what they schedule starts with the next tick.
/// To nest a scheduler, have another one call its `tick` every frame.
class Scheduler : public Object {
public:
    /// Gets the seconds since it last ran, or since it was scheduled.
    using Callback = std::function<void(float)>;

    static constexpr int kForever = -1;

    Scheduler();
    ~Scheduler() override;

    void tick(float dt);

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Lower priorities run first.
    void everyFrame(Object* owner, Callback callback, int priority = 0);
    /// A timer runs at most once a tick; with an interval of 0, in every one.
    void every(Object* owner, const std::string& name, float interval, Callback callback);
    void once(Object* owner, const std::string& name, float delay, Callback callback);
    /// Runs `times` times in all: after `firstDelay`, and from then on after each `interval`.
    void repeat(Object* owner, const std::string& name, float firstDelay, float interval, int times,
                Callback callback);

    void cancelEveryFrame(const Object* owner);
    void cancel(const Object* owner, const std::string& name);
    void cancelAll(const Object* owner);
    void clear();

    bool runsEveryFrame(const Object* owner) const;
    bool isScheduled(const Object* owner, const std::string& name) const;

    /// Holds what the owner has scheduled so far, until `resume`.
    void pause(const Object* owner);
    void resume(const Object* owner);

    /// From inside the owner's own per-frame call: the calls would do nothing until the owner says otherwise
    /// with `wakeEveryFrame`, so ticks pass over the entry, which keeps its place in the running order. False
    /// when the call under way is not the owner's per-frame one, and then nothing rests.
    bool restEveryFrame(const Object* owner);
    /// Ends `restEveryFrame`. A tick under way calls the owner when its turn comes, as if it had never
    /// rested.
    void wakeEveryFrame(const Object* owner);

    /// Moves what the owner has scheduled here to another scheduler, as it stands.
    void handOver(const Object* owner, Scheduler& other);

private:
    struct Entry;
    struct Slot;
    struct TickGuard;
    using Slots = std::vector<Slot>;

    Slot& slotOf(const Entry& entry);
    /// Sets a slot's callback; the one that is running, if it replaces itself, is kept until it returns.
    static void setCallback(Slot& slot, Callback callback);

    const std::vector<Entry*>& entriesOf(const Object* owner) const;
    Entry* find(const Object* owner, bool perFrame, const std::string& name) const;
    Entry& findOrAdd(Object* owner, bool perFrame, const std::string& name);
    Entry& enlist(Slot slot, bool ownerGone);
    void retire(Slot& slot);
    void tidy();
    /// True when the callback ran.
    bool advance(Slot& slot, float dt, TickGuard& guard);

    std::unordered_map<std::uint32_t, std::vector<Entry*>> byOwner_;  // the entries not retired
    Slots running_;              // in running order; changes only between ticks
    Slots starting_;             // joins `running_` at the next tick
    TickGuard* tick_ = nullptr;  // the tick under way, if any
    bool hasRetired_ = false;
    bool needsSorting_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
