/*
 * Checks the stock that keeps documents read ahead, so that creating an item can take one instead
 * of reading the file. keep() says how many are wanted, tend() does a limited share of the work
 * per call and returns whether some is left, and readyCount() tells how many wait. The tests
 * alternate taking and tending, and also look at playback and at the texture cache. The stock is
 * shared by the process, so the fixture empties it before and after.
 */
#include "Engine/Files/Files.h"
#include "Engine/Render/TextureCache.h"
#include "Tests/Flash/FlashTest.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Format/DocumentStock.h"

namespace flash {
namespace {

struct Stock : FlashTest {
    Stock() {
        // A bitmap of the atlas in a symbol that a tween moves and turns through a key frame of one second.
        const Bytes moving =
            key(0, 24, {instance(1, {"s", {100, 100}})},
                {.tween = tween({.move = {f32(1) + i8(1) + f32(200, 50)}, .rotation = {f32(1, 180)}})});
        package.write("gui/test.fl",
                      document({atlasPicture(), clip(still({bitmap(0)}))}, timeline(24, {layer({moving})})));
        // As at the start of a run: the stock lives as long as the process, and the call after a take reads
        // nothing, whichever test took last.
        stock.clear();
        stock.tend(0, 0);
    }
    ~Stock() override { stock.clear(); }

    static FlashItem* fresh() { return FlashItem::createItemFromApp("gui", "test.fl"); }
    int ready() const { return stock.readyCount("gui", "test.fl"); }

    DocumentStock& stock = DocumentStock::shared();
};

TEST_F(Stock, HandsOutKeptDocumentsAndReadsTheMissingOnesOneCallAtATime) {
    stock.keep("gui", "test.fl", 2);
    // The first argument limits the documents read in one call: two are wanted, so one call leaves
    // work and the next finishes it.
    EXPECT_TRUE(stock.tend(1, 0));
    EXPECT_EQ(ready(), 1);
    EXPECT_FALSE(stock.tend(1, 0));
    EXPECT_EQ(ready(), 2);

    const Ref<FlashItem> first = fresh(), second = fresh();
    EXPECT_NE(first, second);
    EXPECT_EQ(ready(), 0);
    // A third document while the stock is empty: creating an item must not depend on the stock.
    EXPECT_NE(fresh(), nullptr) << "read from the file when none is kept";
    EXPECT_TRUE(stock.tend(2, 0));
    EXPECT_EQ(ready(), 0) << "the call after a take reads nothing";
    EXPECT_FALSE(stock.tend(2, 0));
    EXPECT_EQ(ready(), 2);
}

TEST_F(Stock, CanWaitUntilTheDocumentsTakenAreGoneBeforeReadingAgain) {
    stock.keep("gui", "test.fl", 2, DocumentStock::Refill::OnceLetGo);
    stock.tend(2, 0);
    Ref<FlashItem> first = fresh(), second = fresh();
    EXPECT_NE(fresh(), nullptr) << "read from the file while none is kept";
    // Until the pool drains, it holds the documents as well, and clearing the two references would
    // not free them.
    step(1);  // the pool lets its references go
    first = nullptr;
    EXPECT_TRUE(stock.tend(2, 0));
    EXPECT_EQ(ready(), 0) << "one of those taken is still in use";
    second = nullptr;
    // With the last one gone, a single call may read both.
    EXPECT_FALSE(stock.tend(2, 0));
    EXPECT_EQ(ready(), 2);
}

TEST_F(Stock, AKeptDocumentPlaysAsOneReadThen) {
    stock.keep("gui", "test.fl", 1);
    stock.tend(1, 0);
    // If its timeline ran on in the stock, the kept document would be ahead of one read from the
    // file now.
    stepSeconds(0.5F);  // the kept one waits meanwhile
    SymbolItem* kept = show(fresh())->findSymbol("s");
    // With the stock empty, the next document has to come from the file.
    ASSERT_EQ(ready(), 0);
    SymbolItem* read = show(fresh())->findSymbol("s");
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(kept->getCurrentFrame(), read->getCurrentFrame()) << frame;
        EXPECT_TRUE(isAt(kept->getPosition(), read->getPosition())) << frame;
        EXPECT_FLOAT_EQ(kept->getRotation(), read->getRotation()) << frame;
        step(1);
    }
}

TEST_F(Stock, KeepsThePicturesOfItsDocumentsLoaded) {
    const std::string picture = withSlash(engine::files::fullPath("gui")) + "images/atlas.png";
    show(fresh())->removeFromParent();
    step(1);
    EXPECT_EQ(engine::TextureCache::shared().find(picture), nullptr) << "the last user let it go";

    stock.keep("gui", "test.fl", 2);
    stock.tend(2, 0);
    // Takes one of the two kept documents and destroys it, so the other is what can hold the
    // picture.
    show(fresh())->removeFromParent();
    step(1);
    EXPECT_NE(engine::TextureCache::shared().find(picture), nullptr) << "the one still kept holds it";
}

TEST_F(Stock, LetsItsDocumentsGoAFewAtATimeOnceNoneAreWanted) {
    stock.keep("gui", "test.fl", 3);
    stock.tend(3, 0);
    stock.keepNone();
    // The second argument limits how many are let go in one call: 3 - 2 leaves 1, and the next
    // call takes that one.
    EXPECT_TRUE(stock.tend(1, 2));
    EXPECT_EQ(ready(), 1);
    EXPECT_FALSE(stock.tend(1, 2));
    EXPECT_EQ(ready(), 0);
    EXPECT_FALSE(stock.tend(1, 2)) << "nothing is read again";
}

}  // namespace
}  // namespace flash
