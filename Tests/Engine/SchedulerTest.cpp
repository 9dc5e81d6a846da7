#include "Engine/Base/Scheduler.h"

#include <gtest/gtest.h>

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
    const std::string word = "still here, long enough to live on the heap";
    scheduler.everyFrame(&first, [this, word](float) {
        scheduler.everyFrame(&first, note('n'));
        scheduler.everyFrame(&first, note('m'));
        trace += word;
    });
    EXPECT_EQ(run(1), word);
    EXPECT_EQ(run(2), "mm");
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
