/*
 * Checks when reference-counted objects are released, how arrays own their data and when scene
 * hooks run. Weak references watch an object without holding it. frame() drains the autorelease
 * pool, so tests call it to drop the hold that NEW leaves there before they count.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/ZQParamWrap.h"
#include "ZQLib/ZQPtrArray.h"
#include "ZQLib/ZQScene.h"

namespace zqLib {
namespace {

using Holders = LibraryTest;

struct Link : engine::Object, ZQProtocol {
    ZQPtr<Link> next;
};

TEST_F(Holders, TheLastOneLetsTheObjectLiveUntilTheFrameEnds) {
    ZQPtr<Link> first = ZQPtrBase<Link>::NEW();
    const engine::WeakRef<Link> link(first);
    ZQPtr<engine::Object> second = first;
    frame();
    // Assigning the object a holder already has must leave the count at 2, one for each holder.
    first.assign(link);
    EXPECT_EQ(link->referenceCount(), 2);

    first = nullptr;
    EXPECT_EQ(link->referenceCount(), 1);
    second.reset();
    // The last release is put off to the pool, so the object stays until the next frame.
    EXPECT_TRUE(link);
    frame();
    EXPECT_FALSE(link);
}

TEST_F(Holders, CanTakeWhatOnlyTheirOldObjectHolds) {
    ZQPtr<Link> holder = NEW<Link>();
    holder->next = NEW<Link>();
    const engine::WeakRef<Link> inner(holder->next);
    frame();
    // The old Link is all that holds the new one; releasing it first would destroy the object
    // about to be taken.
    holder = holder->next;
    frame();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->referenceCount(), 1);
}

TEST_F(Holders, CountAListenerOnlyWhenItIsAnEngineObject) {
    Link counted;
    ZQPPtr<ZQProtocol> holder = &counted;
    holder->protocolRetain();
    // One for the object itself, one for the holder and one for the explicit retain.
    EXPECT_EQ(counted.referenceCount(), 3);
    holder->protocolRelease();

    auto plain = std::make_unique<ZQProtocol>();
    holder = plain.get();
    EXPECT_EQ(counted.referenceCount(), 1);
    EXPECT_EQ(holder.get(), plain.get());
    plain.reset();  // the holder outlives it, and must not look at it again
}

TEST_F(Holders, ArraysCopyOrTakeOverTheirSource) {
    unsigned char source[] = {1, 2, 3};
    // The last argument is true to copy and false to take over. With a count of 0 this stack array
    // must not be taken over, as it cannot be deleted.
    EXPECT_EQ(ZQArrayBase<unsigned char>::allocate(0, source, false)->count(), 0);
    EXPECT_EQ(ZQArrayBase<unsigned char>::allocate(-3, source, true)->count(), 0);

    const ZQPtrArray<unsigned char> copy = ZQArrayBase<unsigned char>::allocate(3, source, true);
    source[2] = 9;
    EXPECT_EQ(copy[2], 3);
    EXPECT_EQ(copy->getIdx(), 2);

    const ZQPtrArray<unsigned char> owner =
        ZQArrayBase<unsigned char>::allocate(2, new unsigned char[]{7, 8}, false);
    EXPECT_EQ(toVector(owner), (Bytes{7, 8}));
}

struct Screen : ZQScene<Screen> {
    void node_enter() override { addChild(NEW<engine::Node>()); }
    // Both must hold at once: the scene still runs and its child is not yet removed.
    void node_exit() override { exitedWhileWhole = isRunning() && getChildren().size() == 1; }
    bool exitedWhileWhole = false;
};

struct Broken : ZQScene<Broken> {
    bool init() override { return false; }
};

TEST_F(Holders, AScenesHooksRunInsideItsLifeAndItsChildrenGoAfterwards) {
    EXPECT_EQ(Broken::scene(), nullptr);

    Screen* screen = Screen::scene();
    screen->onEnter();
    screen->onExit();
    EXPECT_TRUE(screen->exitedWhileWhole);
    EXPECT_TRUE(screen->getChildren().empty());
}

TEST_F(Holders, ALayerOutlivesTheFrameInWhichItLeaves) {
    struct Box : ZQLayer<Box> {};
    engine::Ref<Box> owner = NEW<Box>();
    const engine::WeakRef<Box> box(owner);
    box->onEnter();
    // Drops the hold left by creation, so that it cannot be what keeps the box alive after the
    // exit.
    frame();
    box->onExit();
    owner = nullptr;
    EXPECT_TRUE(box);
    frame();
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace zqLib
