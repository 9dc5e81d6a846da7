/*
 * Tests how long objects live and who is told of their end, along with the assertion log and the
 * clock. Mortal runs a callback from its destructor, so a test sees the moment of a death. The
 * callbacks refer to local variables, which have to outlive the objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace engine {
namespace {

struct Mortal : Object {
    explicit Mortal(std::function<void()> lastAct) : lastAct(std::move(lastAct)) {}
    ~Mortal() override { lastAct(); }
    std::function<void()> lastAct;
};

TEST(Object, ACopyTakesNeitherCountNorId) {
    Object original;
    // With the count at 2, a copy that took it over would not show 1.
    original.retain();
    Object copy(original), assigned;
    assigned = original;
    for (const Object* other : {&copy, &assigned}) {
        EXPECT_EQ(other->referenceCount(), 1);
        EXPECT_NE(other->objectId(), original.objectId());
    }
}

TEST(Object, AWatchHearsOfTheEndOnceWhileItWatches) {
    // Released to death, a member going, watched twice, and a watch that stopped or went first.
    auto* released = new Object;
    bool releasedEnded = false, alsoEnded = false, stoppedEnded = false, memberEnded = false;
    Object::Watch watch, alsoWatch, stopped;
    {
        auto gone = std::make_unique<Object::Watch>();
        bool goneEnded = false;
        // This flag ends with the block, before the object does, so a watch that has gone must not
        // write to it.
        gone->start(*released, &goneEnded);
        watch.start(*released, &releasedEnded);
        alsoWatch.start(*released, &alsoEnded);
        stopped.start(*released, &stoppedEnded);
        gone.reset();
        stopped.stop();
    }
    const WeakRef<Object> weak(released);
    released->release();
    EXPECT_TRUE(releasedEnded);
    EXPECT_TRUE(alsoEnded);
    EXPECT_FALSE(stoppedEnded);
    EXPECT_EQ(weak.get(), nullptr);
    {
        Object member;
        watch.start(member, &memberEnded);
    }
    EXPECT_TRUE(memberEnded);
}

TEST(AutoreleasePool, DrainsWhatDyingObjectsAddAndSparesWhatIsHeld) {
    AutoreleasePool pool;
    int deaths = 0;
    // The inner object is made while the pool drains and has to be drained by the same call. The
    // held one adds its 10 only when the last reference goes.
    make<Mortal>([&] { make<Mortal>([&] { ++deaths; }); });
    Ref<Mortal> held = make<Mortal>([&] { deaths += 10; });
    const WeakRef<Mortal> watch(held);

    pool.drain();
    EXPECT_EQ(deaths, 1);
    held = nullptr;
    EXPECT_EQ(deaths, 11);
    EXPECT_EQ(watch.get(), nullptr);
}

TEST(AutoreleasePool, EachThreadDrainsOnlyItsOwn) {
    AutoreleasePool pool;
    bool mineDied = false, theirsDied = false;
    make<Mortal>([&] { mineDied = true; });
    std::thread([&] { make<Mortal>([&] { theirsDied = true; }); }).join();
    EXPECT_TRUE(theirsDied);
    EXPECT_FALSE(mineDied);
    // The callback writes to `mineDied`, which ends before the pool does, so the object has to die
    // here.
    pool.drain();
}

TEST(Log, AFailedAssertionNamesItsPlaceAndCarriesOn) {
    std::string seen;
    const LogSink sink([&](LogLevel, const std::string& line) { seen += line; });
    EXPECT_TRUE(ENGINE_ASSERT(seen.empty(), "fine"));
    // Fails as expected only if the assertion before logged nothing, since `seen` must still be
    // empty.
    EXPECT_FALSE(ENGINE_ASSERT(!seen.empty(), "broken"));
    EXPECT_TRUE(seen.starts_with("Assert failed: broken")) << seen;
    EXPECT_NE(seen.find("ObjectTest.cpp"), std::string::npos) << seen;
}

TEST(Clock, FrozenItMovesOnlyByHandAndRepeatsItsSeeds) {
    Clock& clock = Clock::shared();
    clock.freeze(5000, 7);
    const auto seed = clock.nextSeed();
    EXPECT_NE(clock.nextSeed(), seed);
    clock.advance(1.5);
    EXPECT_EQ(clock.epochMilliseconds(), 6500);
    clock.freeze(5000, 7);
    EXPECT_EQ(clock.nextSeed(), seed);
    // The clock is shared, so it would stay frozen for whatever runs next.
    clock.thaw();
}

}  // namespace
}  // namespace engine
