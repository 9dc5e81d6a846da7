#include "Engine/Base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Six frames of 1/60 s must count as 0.1 s, whichever way the floats round.
constexpr double kTolerance = 1e-5;

}  // namespace

struct Scheduler::Entry {
    // What a tick reads of every entry comes first, to share a cache line.
    WeakRef<Object> owner;
    bool paused = false;
    bool retired = false;
    bool calling = false;
    bool perFrame = false;
    int priority = 0;
    // Where the owner and the sign that `owner` watches lie, for a tick to ask for them ahead of time; only
    // ever read as addresses.
    const void* ownerAddress = nullptr;
    const bool* lifeSign = nullptr;
    float wait = 0;  // until the next run, counted from the last
    float interval = 0;
    double waited = 0;
    int timesLeft = kForever;
    std::uint32_t ownerId = 0;
    Callback callback;
    Callback replaced;  // the one that is running, while it replaces itself
    std::string name;
};

Scheduler::Scheduler() : running_(std::make_shared<Entries>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::tick(float dt) {
    if (ticking_) return;
    const KeepAlive keep(this);
    const WeakRef<Scheduler> self(this);
    tidy();
    ticking_ = true;
    dt *= timeScale_;
    // Once a tick, rather than for every entry: the callbacks may destroy the scheduler, and its entries
    // must still be there to be read when they return.
    const std::shared_ptr<const Entries> running = running_;
    const Entries& entries = *running;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        // Thousands of entries, each on the heap with its owner's life sign apart from it, and a callback's
        // work pushes them out of the cache: asking for the next ones now overlaps their loads with this
        // call.
        if (place + 2 < entries.size()) __builtin_prefetch(entries[place + 2].get());
        if (place + 1 < entries.size()) {
            __builtin_prefetch(entries[place + 1]->lifeSign);
            __builtin_prefetch(entries[place + 1]->ownerAddress);
        }
        const auto& entry = entries[place];
        if (entry->retired) continue;
        if (!entry->owner) {
            retire(entry.get());
        } else if (!entry->paused && advance(*entry, dt) && !self) {
            return;  // a member of an object that the callback destroyed
        }
    }
    ticking_ = false;
}

bool Scheduler::advance(Entry& entry, float dt) {
    entry.waited += dt;
    if (entry.waited + kTolerance < entry.wait) return false;

    const auto elapsed = static_cast<float>(std::exchange(entry.waited, 0));
    entry.wait = entry.interval;
    // Retired before its last run, so that the callback can set a new timer of the same name.
    if (entry.timesLeft != kForever && --entry.timesLeft == 0) retire(&entry);

    // The owner is kept alive through the call; it may also be a member of something that the call
    // destroys, so it is let go only if it still exists. The entry outlives the call (see `tick`).
    Object* owner = entry.owner;
    owner->retain();
    entry.calling = true;
    entry.callback(elapsed);
    entry.calling = false;
    entry.replaced = nullptr;
    if (entry.owner) owner->release();
    return true;
}

void Scheduler::setCallback(Entry& entry, Callback callback) {
    if (entry.calling && !entry.replaced) entry.replaced = std::move(entry.callback);
    entry.callback = std::move(callback);
}

void Scheduler::everyFrame(Object* owner, Callback callback, int priority) {
    Entry& entry = findOrAdd(owner, true, {});
    setCallback(entry, std::move(callback));
    entry.priority = priority;
    needsSorting_ = true;
}

void Scheduler::every(Object* owner, const std::string& name, float interval, Callback callback) {
    repeat(owner, name, interval, interval, kForever, std::move(callback));
}

void Scheduler::once(Object* owner, const std::string& name, float delay, Callback callback) {
    repeat(owner, name, delay, 0, 1, std::move(callback));
}

void Scheduler::repeat(Object* owner, const std::string& name, float firstDelay, float interval, int times,
                       Callback callback) {
    if (times <= 0 && times != kForever) return cancel(owner, name);
    Entry& entry = findOrAdd(owner, false, name);
    setCallback(entry, std::move(callback));
    entry.wait = firstDelay;
    entry.interval = interval;
    entry.timesLeft = times;
}

void Scheduler::cancelEveryFrame(const Object* owner) {
    retire(find(owner, true, {}));
}

void Scheduler::cancel(const Object* owner, const std::string& name) {
    retire(find(owner, false, name));
}

void Scheduler::cancelAll(const Object* owner) {
    for (const auto& entry : Entries(entriesOf(owner)))
        retire(entry.get());
}

void Scheduler::clear() {
    for (const auto& [id, entries] : std::exchange(byOwner_, {})) {
        for (const auto& entry : entries)
            entry->retired = true;
    }
    hasRetired_ = true;
    if (!ticking_) tidy();
}

bool Scheduler::runsEveryFrame(const Object* owner) const {
    return find(owner, true, {}) != nullptr;
}

bool Scheduler::isScheduled(const Object* owner, const std::string& name) const {
    return find(owner, false, name) != nullptr;
}

void Scheduler::pause(const Object* owner) {
    for (const auto& entry : entriesOf(owner))
        entry->paused = true;
}

void Scheduler::resume(const Object* owner) {
    for (const auto& entry : entriesOf(owner))
        entry->paused = false;
}

void Scheduler::handOver(const Object* owner, Scheduler& other) {
    if (&other == this) return;
    for (const auto& entry : entriesOf(owner)) {
        other.retire(other.find(owner, entry->perFrame, entry->name));
        const auto moved = std::make_shared<Entry>(*entry);
        moved->calling = false;
        moved->replaced = nullptr;
        other.enlist(moved);
    }
    cancelAll(owner);
}

const Scheduler::Entries& Scheduler::entriesOf(const Object* owner) const {
    static const Entries kNone;
    const auto found = byOwner_.find(owner->objectId());
    return found == byOwner_.end() ? kNone : found->second;
}

Scheduler::Entry* Scheduler::find(const Object* owner, bool perFrame, const std::string& name) const {
    for (const auto& entry : entriesOf(owner)) {
        if (entry->perFrame == perFrame && entry->name == name) return entry.get();
    }
    return nullptr;
}

Scheduler::Entry& Scheduler::findOrAdd(Object* owner, bool perFrame, const std::string& name) {
    if (Entry* known = find(owner, perFrame, name)) return *known;
    const auto entry = std::make_shared<Entry>();
    entry->owner = owner;
    entry->ownerAddress = owner;
    entry->lifeSign = owner->lifeSign().get();  // held by `owner`
    entry->ownerId = owner->objectId();
    entry->perFrame = perFrame;
    entry->name = name;
    enlist(entry);
    return *entry;
}

void Scheduler::enlist(const std::shared_ptr<Entry>& entry) {
    byOwner_[entry->ownerId].push_back(entry);
    starting_.push_back(entry);
    needsSorting_ = true;
}

void Scheduler::retire(Entry* entry) {
    if (!entry || entry->retired) return;
    entry->retired = hasRetired_ = true;
    const auto owned = byOwner_.find(entry->ownerId);
    std::erase_if(owned->second, [entry](const auto& other) { return other.get() == entry; });
    if (owned->second.empty()) byOwner_.erase(owned);
}

void Scheduler::tidy() {
    Entries& running = *running_;
    running.insert(running.end(), starting_.begin(), starting_.end());
    starting_.clear();

    // Freed last: what a callback has captured may call back into the scheduler as it goes.
    Entries retired;
    if (std::exchange(hasRetired_, false)) {
        const auto isRetired = [](const auto& entry) { return entry->retired; };
        std::copy_if(running.begin(), running.end(), std::back_inserter(retired), isRetired);
        std::erase_if(running, isRetired);
    }
    if (std::exchange(needsSorting_, false)) {
        const auto runsEarlier = [](const auto& a, const auto& b) {
            return a->perFrame != b->perFrame ? a->perFrame : a->priority < b->priority;
        };
        if (!std::is_sorted(running.begin(), running.end(), runsEarlier))
            std::stable_sort(running.begin(), running.end(), runsEarlier);
    }
}

}  // namespace engine
