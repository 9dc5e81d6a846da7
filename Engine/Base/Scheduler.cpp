#include "Engine/Base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Six frames of 1/60 s must count as 0.1 s, whichever way the floats round.
constexpr double kTolerance = 1e-5;
/// How many slots ahead a tick asks for an owner, and twice that for the slot itself. A paused slot takes
/// a few instructions, so a run of them would otherwise wait on memory at every step.
constexpr std::size_t kLookAhead = 4;

}  // namespace

/// What the walk does not need: the timer's terms, its name, and where its slot lies.
struct Scheduler::Entry {
    // Sets the slot's `ownerGone`, or `ownerGone` here while the slot waits in `starting_`, which may move.
    Object::Watch ownerWatch;
    std::uint32_t ownerId = 0;
    bool perFrame = false;
    bool starting = true;  // its slot is in `starting_` rather than `running_`
    bool ownerGone = false;
    std::uint32_t place = 0;
    float wait = 0;  // until the next run, counted from the last
    float interval = 0;
    double waited = 0;
    int timesLeft = kForever;
    Callback replacement;  // given while the entry's own callback runs, which must not be overwritten
    std::string name;
};

/// What a tick reads of every entry, one cache line each, in running order. A per-frame call reads
/// nothing else: its elapsed time is always the tick's, and the owner's end is noted here.
struct alignas(64) Scheduler::Slot {
    enum class Call : std::uint8_t { idle, running, replaced };

    Slot() = default;
    Slot(Slot&&) = default;
    Slot& operator=(Slot&&) = default;
    // Before the callback goes, whose captures may end the owner.
    ~Slot() {
        if (entry) entry->ownerWatch.stop();
    }

    Object* owner = nullptr;
    std::unique_ptr<Entry> entry;
    Callback callback;
    int priority = 0;
    bool perFrame = false;
    bool paused = false;
    bool resting = false;  // see `restEveryFrame`
    bool retired = false;
    bool ownerGone = false;
    Call call = Call::idle;
};

/// Lives on the stack of a tick. A scheduler destroyed by one of its callbacks leaves its slots here, so
/// that the callback still returns into them.
struct Scheduler::TickGuard {
    bool gone = false;
    Slots orphans;
    Slot* calling = nullptr;  // the slot whose callback runs
};

Scheduler::Scheduler() {
    static_assert(sizeof(Slot) == 64, "a slot fills one cache line");
}

Scheduler::~Scheduler() {
    if (tick_) {
        tick_->gone = true;
        tick_->orphans = std::move(running_);  // the buffer, and so every slot, stays where it was
    }
}

void Scheduler::tick(float dt) {
    if (tick_) return;
    tidy();
    TickGuard guard;
    tick_ = &guard;
    // A callback may let go of the last reference; one that destroys the scheduler outright is seen by
    // the guard, and then nothing is given back.
    retain();
    dt *= timeScale_;
    Slot* const slots = running_.data();
    const std::size_t count = running_.size();
    // Most schedulers hold a dozen entries or fewer, which the look-ahead below would never reach.
    for (std::size_t place = 0; place < std::min(count, 2 * kLookAhead); ++place)
        __builtin_prefetch(&slots[place]);
    for (std::size_t place = 0; place < count; ++place) {
        // The owners lie all over the heap, and a callback's work pushes the slots out of the cache:
        // asking for them a few slots early overlaps their loads with the work before.
        if (place + 2 * kLookAhead < count) __builtin_prefetch(&slots[place + 2 * kLookAhead]);
        if (place + kLookAhead < count && !slots[place + kLookAhead].paused &&
            !slots[place + kLookAhead].resting)
            __builtin_prefetch(slots[place + kLookAhead].owner);
        Slot& slot = slots[place];
        if (slot.retired) continue;
        if (slot.ownerGone) {
            retire(slot);
        } else if (!slot.paused && !slot.resting && advance(slot, dt, guard) && guard.gone) {
            return;  // a member of an object that the callback destroyed
        }
    }
    tick_ = nullptr;
    release();
}

bool Scheduler::advance(Slot& slot, float dt, TickGuard& guard) {
    float elapsed = dt;
    if (!slot.perFrame) {
        Entry& entry = *slot.entry;
        entry.waited += dt;
        if (entry.waited + kTolerance < entry.wait) return false;
        elapsed = static_cast<float>(std::exchange(entry.waited, 0));
        entry.wait = entry.interval;
        // Retired before its last run, so that the callback can set a new timer of the same name.
        if (entry.timesLeft != kForever && --entry.timesLeft == 0) retire(slot);
    }

    // The owner is kept alive through the call; it may also be a member of something that the call
    // destroys, so it is let go only if it still exists. The slot outlives the call (see `TickGuard`).
    Object* owner = slot.owner;
    owner->retain();
    slot.call = Slot::Call::running;
    guard.calling = &slot;
    slot.callback(elapsed);
    guard.calling = nullptr;
    if (slot.call == Slot::Call::replaced) slot.callback = std::move(slot.entry->replacement);
    slot.call = Slot::Call::idle;
    if (!slot.ownerGone) owner->release();
    return true;
}

void Scheduler::setCallback(Slot& slot, Callback callback) {
    if (slot.call == Slot::Call::idle) {
        slot.callback = std::move(callback);
    } else {
        slot.entry->replacement = std::move(callback);
        slot.call = Slot::Call::replaced;
    }
}

void Scheduler::everyFrame(Object* owner, Callback callback, int priority) {
    Slot& slot = slotOf(findOrAdd(owner, true, {}));
    setCallback(slot, std::move(callback));
    slot.priority = priority;
    slot.resting = false;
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
    setCallback(slotOf(entry), std::move(callback));
    entry.wait = firstDelay;
    entry.interval = interval;
    entry.timesLeft = times;
}

void Scheduler::cancelEveryFrame(const Object* owner) {
    if (Entry* entry = find(owner, true, {})) retire(slotOf(*entry));
}

void Scheduler::cancel(const Object* owner, const std::string& name) {
    if (Entry* entry = find(owner, false, name)) retire(slotOf(*entry));
}

void Scheduler::cancelAll(const Object* owner) {
    const auto owned = byOwner_.find(owner->objectId());
    if (owned == byOwner_.end()) return;
    for (const Entry* entry : owned->second)
        slotOf(*entry).retired = true;
    hasRetired_ = true;
    byOwner_.erase(owned);
}

void Scheduler::clear() {
    for (const auto& [id, entries] : std::exchange(byOwner_, {})) {
        for (const Entry* entry : entries)
            slotOf(*entry).retired = true;
    }
    hasRetired_ = true;
    if (!tick_) tidy();
}

bool Scheduler::runsEveryFrame(const Object* owner) const {
    return find(owner, true, {}) != nullptr;
}

bool Scheduler::isScheduled(const Object* owner, const std::string& name) const {
    return find(owner, false, name) != nullptr;
}

void Scheduler::pause(const Object* owner) {
    for (const Entry* entry : entriesOf(owner))
        slotOf(*entry).paused = true;
}

void Scheduler::resume(const Object* owner) {
    for (const Entry* entry : entriesOf(owner))
        slotOf(*entry).paused = false;
}

bool Scheduler::restEveryFrame(const Object* owner) {
    Slot* const slot = tick_ ? tick_->calling : nullptr;
    if (!slot || slot->owner != owner || !slot->perFrame || slot->retired || slot->ownerGone) return false;
    slot->resting = true;
    return true;
}

void Scheduler::wakeEveryFrame(const Object* owner) {
    if (Entry* entry = find(owner, true, {})) slotOf(*entry).resting = false;
}

void Scheduler::handOver(const Object* owner, Scheduler& other) {
    if (&other == this) return;
    for (const Entry* entry : entriesOf(owner)) {
        if (Entry* there = other.find(owner, entry->perFrame, entry->name))
            other.retire(other.slotOf(*there));
        Slot& slot = slotOf(*entry);
        Slot moved;
        moved.owner = slot.owner;
        moved.priority = slot.priority;
        moved.perFrame = slot.perFrame;
        moved.paused = slot.paused;
        // A callback that is running stays here until it returns; the newest one given moves along.
        switch (slot.call) {
            case Slot::Call::idle: moved.callback = std::move(slot.callback); break;
            case Slot::Call::running: moved.callback = slot.callback; break;
            case Slot::Call::replaced: moved.callback = entry->replacement; break;
        }
        moved.entry = std::make_unique<Entry>();
        Entry& copy = *moved.entry;
        copy.ownerId = entry->ownerId;
        copy.perFrame = entry->perFrame;
        copy.wait = entry->wait;
        copy.interval = entry->interval;
        copy.waited = entry->waited;
        copy.timesLeft = entry->timesLeft;
        copy.name = entry->name;
        other.enlist(std::move(moved), entry->starting ? entry->ownerGone : slot.ownerGone);
    }
    cancelAll(owner);
}

Scheduler::Slot& Scheduler::slotOf(const Entry& entry) {
    return (entry.starting ? starting_ : running_)[entry.place];
}

const std::vector<Scheduler::Entry*>& Scheduler::entriesOf(const Object* owner) const {
    static const std::vector<Entry*> kNone;
    const auto found = byOwner_.find(owner->objectId());
    return found == byOwner_.end() ? kNone : found->second;
}

Scheduler::Entry* Scheduler::find(const Object* owner, bool perFrame, const std::string& name) const {
    for (Entry* entry : entriesOf(owner)) {
        if (entry->perFrame == perFrame && entry->name == name) return entry;
    }
    return nullptr;
}

Scheduler::Entry& Scheduler::findOrAdd(Object* owner, bool perFrame, const std::string& name) {
    if (Entry* known = find(owner, perFrame, name)) return *known;
    Slot slot;
    slot.entry = std::make_unique<Entry>();
    slot.entry->ownerId = owner->objectId();
    slot.entry->perFrame = perFrame;
    slot.entry->name = name;
    slot.owner = owner;
    slot.perFrame = perFrame;
    return enlist(std::move(slot), false);
}

Scheduler::Entry& Scheduler::enlist(Slot slot, bool ownerGone) {
    Entry& entry = *slot.entry;
    entry.starting = true;
    entry.place = static_cast<std::uint32_t>(starting_.size());
    entry.ownerGone = ownerGone;
    if (!ownerGone) entry.ownerWatch.start(*slot.owner, &entry.ownerGone);
    byOwner_[entry.ownerId].push_back(&entry);
    starting_.push_back(std::move(slot));
    needsSorting_ = true;
    return entry;
}

void Scheduler::retire(Slot& slot) {
    if (slot.retired) return;
    slot.retired = hasRetired_ = true;
    const auto owned = byOwner_.find(slot.entry->ownerId);
    std::erase(owned->second, slot.entry.get());
    if (owned->second.empty()) byOwner_.erase(owned);
}

void Scheduler::tidy() {
    if (starting_.empty() && !hasRetired_ && !needsSorting_) return;
    std::size_t firstMoved = running_.size();  // slots from here on have a new place
    const Slot* const before = running_.data();
    for (Slot& slot : starting_)
        slot.ownerGone = slot.entry->ownerGone;
    running_.insert(running_.end(), std::make_move_iterator(starting_.begin()),
                    std::make_move_iterator(starting_.end()));
    starting_.clear();
    if (running_.data() != before) firstMoved = 0;

    // Freed last: what a callback has captured may call back into the scheduler as it goes.
    Slots retired;
    if (std::exchange(hasRetired_, false)) {
        auto kept =
            std::find_if(running_.begin(), running_.end(), [](const Slot& slot) { return slot.retired; });
        firstMoved = std::min(firstMoved, static_cast<std::size_t>(kept - running_.begin()));
        for (auto slot = kept; slot != running_.end(); ++slot) {
            if (slot->retired) {
                slot->entry->ownerWatch.stop();  // its flag is about to move; a retired slot needs it no more
                retired.push_back(std::move(*slot));
            } else
                *kept++ = std::move(*slot);
        }
        running_.erase(kept, running_.end());
    }
    if (std::exchange(needsSorting_, false)) {
        const auto runsEarlier = [](const Slot& a, const Slot& b) {
            return a.perFrame != b.perFrame ? a.perFrame : a.priority < b.priority;
        };
        if (!std::is_sorted(running_.begin(), running_.end(), runsEarlier)) {
            std::stable_sort(running_.begin(), running_.end(), runsEarlier);
            firstMoved = 0;
        }
    }
    for (std::size_t place = firstMoved; place < running_.size(); ++place) {
        Slot& slot = running_[place];
        Entry& entry = *slot.entry;
        entry.starting = false;
        entry.place = static_cast<std::uint32_t>(place);
        entry.ownerWatch.moveFlag(&slot.ownerGone);
    }
}

}  // namespace engine
