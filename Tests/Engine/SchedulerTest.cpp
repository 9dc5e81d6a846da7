#include "Engine/Base/Scheduler.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace engine {
namespace {

class SchedulerRules : public testing::Test {
protected:
    Scheduler::Callback note(char letter) {
        return [this, letter](float) { trace += letter; };
    }
    std::string run(int frames) {
        for (int i = 0; i < frames; ++i)
            scheduler.tick(1 / 60.f);
        return std::exchange(trace, {});
    }

    Scheduler scheduler;
    Object first, second;
    std::string trace;
};

TEST_F(SchedulerRules, FrameCallsRunByPriorityThenTimersInTheOrderSet) {
    scheduler.once(&second, "z", 0.01f, note('c'));
    scheduler.once(&first, "a", 0.005f, note('d'));
    scheduler.everyFrame(&first, note('b'), 1);
    scheduler.everyFrame(&second, note('a'), -1);
    EXPECT_EQ(run(2), "abcdab");
}

TEST_F(SchedulerRules, SchedulingAgainNeitherDoublesNorRestarts) {
    scheduler.every(&first, "poll", 0.1f, note('p'));
    EXPECT_EQ(run(5), "");
    scheduler.every(&first, "poll", 0.1f, note('p'));
    EXPECT_EQ(run(1), "p");
    EXPECT_EQ(run(18), "ppp");
}

TEST_F(SchedulerRules, ACountedTimerEndsAndAPausedOwnerWaits) {
    scheduler.repeat(&first, "r", 0.5f, 0.1f, 3, note('r'));
    EXPECT_EQ(run(30), "r");
    scheduler.pause(&first);
    EXPECT_EQ(run(60), "");
    scheduler.resume(&first);
    EXPECT_EQ(run(60), "rr");
    EXPECT_FALSE(scheduler.isScheduled(&first, "r"));
}

TEST_F(SchedulerRules, PausingAndResumingKeepTheRunningOrder) {
    Object third, fourth;
    scheduler.everyFrame(&first, note('a'), 1);
    scheduler.everyFrame(&second, note('b'), 2);
    scheduler.everyFrame(&third, note('c'), 3);
    scheduler.everyFrame(&fourth, note('d'), 4);
    scheduler.pause(&third);
    EXPECT_EQ(run(1), "abd");

    // Within a tick, what is resumed before its turn runs, and what is paused before its turn waits.
    scheduler.everyFrame(
        &second,
        [this, &third, &fourth](float) {
            trace += 'b';
            scheduler.resume(&third);
            scheduler.pause(&fourth);
            scheduler.resume(&first);
            scheduler.pause(&first);
            scheduler.resume(&first);
        },
        2);
    EXPECT_EQ(run(1), "abc");
    scheduler.everyFrame(&second, note('b'), 2);

    // Resuming what has had its turn leaves it to the next tick; a new priority counts from the next too.
    scheduler.pause(&first);
    scheduler.everyFrame(
        &third,
        [this, &fourth](float) {
            trace += 'c';
            scheduler.resume(&first);
            scheduler.resume(&fourth);
            scheduler.everyFrame(&first, note('a'), 5);
        },
        3);
    EXPECT_EQ(run(1), "bcd");
    EXPECT_EQ(run(1), "bcda");
    scheduler.pause(&second);
    scheduler.resume(&second);
    EXPECT_EQ(run(1), "bcda");
}

TEST_F(SchedulerRules, ARestingEntryIsPassedOverAndWakesInItsPlace) {
    Object third;
    bool waking = false;
    scheduler.everyFrame(
        &first,
        [this, &waking](float) {
            trace += 'a';
            if (waking) scheduler.wakeEveryFrame(&second);
        },
        1);
    scheduler.everyFrame(
        &second,
        [this](float) {
            trace += 'b';
            EXPECT_TRUE(scheduler.restEveryFrame(&second));
        },
        2);
    scheduler.everyFrame(&third, note('c'), 3);
    EXPECT_EQ(run(3), "abcacac");

    // Woken by an earlier entry, it runs in its own turn of the same tick.
    waking = true;
    EXPECT_EQ(run(2), "abcabc");
    waking = false;
    EXPECT_EQ(run(1), "ac");

    // Pausing outlasts waking.
    scheduler.pause(&second);
    scheduler.wakeEveryFrame(&second);
    EXPECT_EQ(run(1), "ac");
    scheduler.resume(&second);
    EXPECT_EQ(run(2), "abcac");

    // Only the owner's own per-frame call rests, and scheduling it again wakes it.
    scheduler.once(&third, "t", 0, [this, &third](float) { EXPECT_FALSE(scheduler.restEveryFrame(&third)); });
    EXPECT_FALSE(scheduler.restEveryFrame(&first));
    EXPECT_EQ(run(2), "acac");
    scheduler.everyFrame(&second, note('b'), 2);
    EXPECT_EQ(run(2), "abcabc");
}

TEST_F(SchedulerRules, EqualPrioritiesKeepTheOrderSetAsEntriesComeAndGo) {
    std::array<Object, 6> owners;
    Object early;
    for (std::size_t i = 0; i < owners.size(); ++i)
        scheduler.everyFrame(&owners[i], note(static_cast<char>('a' + i)));
    EXPECT_EQ(run(1), "abcdef");

    // What is set again joins the end of its priority; what is cancelled leaves no gap.
    scheduler.cancelEveryFrame(&owners[1]);
    scheduler.cancelEveryFrame(&owners[3]);
    scheduler.everyFrame(&owners[1], note('b'));
    scheduler.everyFrame(&early, note('x'), -1);
    EXPECT_EQ(run(1), "xacefb");

    // Pausing and a new priority still reach the entries meant, wherever they have moved.
    scheduler.pause(&owners[4]);
    scheduler.everyFrame(&owners[0], note('a'), 1);
    EXPECT_EQ(run(1), "xcfba");
    scheduler.resume(&owners[4]);
    scheduler.cancelEveryFrame(&early);
    EXPECT_EQ(run(1), "cefba");
}

TEST_F(SchedulerRules, AnOwnerDestroyedByAnEarlierCallbackIsNotCalled) {
    auto* doomed = new Object;
    auto* alsoDoomed = new Object;
    const auto captured = std::make_shared<int>();
    scheduler.everyFrame(&first, [&](float) {
        trace += 'a';
        doomed->release();
        alsoDoomed->release();
    });
    scheduler.everyFrame(doomed, [this, captured](float) { trace += 'x'; });
    scheduler.everyFrame(alsoDoomed, note('y'));
    scheduler.everyFrame(&second, note('b'));
    EXPECT_EQ(run(1), "ab");
    scheduler.everyFrame(&first, note('a'));
    EXPECT_EQ(run(1), "ab");
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(SchedulerRules, HandingOverMovesEntriesAsTheyStand) {
    Scheduler other;
    Object third;
    const auto runOther = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            other.tick(1 / 60.f);
        return std::exchange(trace, {});
    };
    other.everyFrame(&third, note('c'), 3);
    other.everyFrame(&second, note('b'), 1);
    scheduler.every(&first, "t", 0.1f, note('t'));
    scheduler.everyFrame(&first, note('a'), 2);
    scheduler.everyFrame(&second, note('x'));
    scheduler.pause(&second);
    EXPECT_EQ(run(3), "aaa");

    // The timer keeps the time it has waited, the per-frame call its priority, the paused owner its pause;
    // what the other scheduler had for the same owner gives way.
    scheduler.handOver(&first, other);
    scheduler.handOver(&second, other);
    EXPECT_FALSE(scheduler.runsEveryFrame(&first));
    EXPECT_TRUE(other.isScheduled(&first, "t"));
    EXPECT_EQ(run(1), "");
    EXPECT_EQ(runOther(3), "acacact");
    other.resume(&second);
    EXPECT_EQ(runOther(1), "xac");
}

TEST_F(SchedulerRules, ACallbackMayHandItsOwnerOver) {
    // The running callback keeps what it captured to its end; the other scheduler gets the newest one.
    Scheduler other;
    const auto runOther = [&] {
        other.tick(1 / 60.f);
        return std::exchange(trace, {});
    };
    scheduler.everyFrame(&first, [this, &other, letter = 'h'](float) {
        scheduler.handOver(&first, other);
        trace += letter;
    });
    EXPECT_EQ(run(1), "h");
    EXPECT_EQ(run(1), "");
    EXPECT_EQ(runOther(), "h");

    other.everyFrame(&second, [this, &other, letter = 'o'](float) {
        other.everyFrame(&second, note('n'));
        other.handOver(&second, scheduler);
        trace += letter;
    });
    EXPECT_EQ(runOther(), "ho");
    EXPECT_EQ(runOther(), "h");
    EXPECT_EQ(run(1), "n");
}

TEST_F(SchedulerRules, WhatAPausedOwnerLeavesBehindIsFreed) {
    auto* owner = new Object;
    const auto captured = std::make_shared<int>();
    scheduler.everyFrame(owner, [captured](float) {});
    scheduler.pause(owner);
    run(1);
    owner->release();
    run(2);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(SchedulerRules, ANestedSchedulerRunsAtItsOwnScale) {
    Scheduler inner;
    inner.setTimeScale(2);
    inner.every(&first, "t", 0.1f, note('t'));
    scheduler.everyFrame(&inner, [&](float dt) { inner.tick(dt); });
    EXPECT_EQ(run(6), "tt");
}

TEST_F(SchedulerRules, CallbacksMayScheduleCancelAndDestroy) {
    auto* doomed = new Object;
    scheduler.once(&first, "go", 0, [&](float) {
        scheduler.cancelAll(&second);
        doomed->release();
        scheduler.once(&first, "go", 0, note('n'));
    });
    scheduler.every(&second, "x", 0, note('x'));
    scheduler.every(doomed, "y", 0, note('y'));
    EXPECT_EQ(run(1), "");
    EXPECT_EQ(run(3), "n");
}

TEST_F(SchedulerRules, ACallbackMayDropTheSchedulerThatRunsIt) {
    auto inner = Ref<Scheduler>::adopt(new Scheduler);
    inner->everyFrame(&first, [&](float) { inner = nullptr; });
    inner->everyFrame(&second, note('s'));
    inner->tick(1);
    EXPECT_EQ(trace, "s");
}

TEST_F(SchedulerRules, ACallbackThatReplacesItselfRunsToItsEnd) {
    // What the old callback captured must outlive its own call, and the new one runs from the next tick.
    // A long word lives beside the callback, a letter inside it, where the new callback is stored too.
    for (const std::string word : {"still here, long enough to live on the heap", "o"}) {
        const auto readAfterReplacing = [this](auto shown) {
            return [this, shown](float) {
                scheduler.everyFrame(&first, note('n'));
                scheduler.everyFrame(&first, note('m'));
                trace += shown;
            };
        };
        if (word.size() == 1)
            scheduler.everyFrame(&first, readAfterReplacing(word[0]));
        else
            scheduler.everyFrame(&first, readAfterReplacing(word));
        EXPECT_EQ(run(1), word);
        EXPECT_EQ(run(2), "mm");
    }
}

TEST_F(SchedulerRules, ACallbackMayDestroyTheObjectThatHoldsTheScheduler) {
    struct Holder : Object {
        Scheduler inner;
    };
    auto* holder = new Holder;
    auto* owner = new Object;
    holder->inner.everyFrame(owner, [&](float) {
        delete holder;
        trace += 'd';
    });
    holder->inner.everyFrame(&second, note('s'));
    holder->inner.tick(1);
    EXPECT_EQ(trace, "d");
    EXPECT_EQ(owner->referenceCount(), 1);
    owner->release();
}

}  // namespace
}  // namespace engine
