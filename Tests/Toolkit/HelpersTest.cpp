/*
 * Checks several small helpers that do not depend on each other: a state machine, labels cut from
 * a strip of glyphs, a pool of documents, sheet animations and a loader of rows. The state machine
 * and the loader are followed through strings that their callbacks write; the others are judged by
 * what they leave on the screen or hand out again.
 */
#include <cmath>

#include "Tests/Support/Game/GameTest.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Loader/ItemLoader.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "Toolkit/Pools/EzAnimate.h"
#include "Toolkit/State/CFSM.h"
#include "flash/FlashItem.h"

namespace {

// Notes its callbacks in the order they run. run() does one update and returns only what that
// update wrote.
struct Machine : CFSM {
    void stateInitial(float /*dt*/) override { trace += "initial "; }
    void universalStateBegin() override { trace += "change "; }
    void begin(float /*dt*/) { trace += "begin "; }
    void update(float /*dt*/) { trace += "update "; }
    void end(float /*dt*/) { trace += "end "; }
    void moveOn(float /*dt*/) { gotoState(full); }

    std::string run() {
        cfsmUpdate(0);
        return std::exchange(trace, {});
    }

    CStateTemplate<Machine> full{this, &Machine::begin, &Machine::update, &Machine::end};
    // Its begin asks for another state at once, and its missing end leaves no trace when it is
    // left.
    CStateTemplate<Machine> passing{this, &Machine::moveOn, &Machine::update, nullptr};
    std::string trace;
};

TEST(StateMachine, ChangesAtTheNextUpdate) {
    Machine machine;
    EXPECT_EQ(machine.run(), "initial ");
    machine.gotoState(machine.full);
    // The later request replaces the earlier one, so `full` is never begun here.
    machine.gotoState(machine.passing);
    EXPECT_FALSE(machine.isState(machine.passing));
    // The begin of `passing` writes nothing but asks for `full`. That waits for the next update,
    // so `passing` still gets its own update first.
    EXPECT_EQ(machine.run(), "change update ");
    EXPECT_EQ(machine.run(), "change begin update ");
    machine.gotoState(machine.full);
    // Going to the state it is already in ends that state and begins it again.
    EXPECT_EQ(machine.run(), "end change begin update ");
}

using Helpers = support::GameTest;

/// The cell in each place of the label; -1 for an empty one.
std::vector<int> cellsOf(StripLabel& label) {
    // The label's width shared out over its characters gives the width of a cell. At 20 wide, a
    // glyph at x = 40 is in place 2, and a texture starting at 240 is cell 12. Hidden glyphs are
    // left over from longer texts and are skipped.
    std::vector<int> cells(label.getString().size(), -1);
    const float width = label.getContentSize().width / static_cast<float>(cells.size());
    for (const auto* glyph : flash::nodesOf<engine::Sprite>(label)) {
        if (glyph->isVisible())
            cells.at(static_cast<int>(glyph->getPositionX() / width)) =
                std::lround(glyph->getTextureRect().minX() / width);
    }
    return cells;
}

TEST_F(Helpers, DigitLabelsCutAndReuseTheirGlyphs) {
    auto* number = NumberLabel::create("12:05/x-", "image", "awards_word.png", 14);
    EXPECT_EQ(cellsOf(*number), (std::vector{1, 2, 12, 0, 5, 10, 11, 13}));
    number->setNumber("1 2");
    // A space takes up its place but shows no glyph.
    EXPECT_EQ(cellsOf(*number), (std::vector{1, -1, 2}));
    // The eight glyphs of the first text are kept, six of them hidden now.
    EXPECT_EQ(flash::nodesOf<engine::Sprite>(*number).size(), 8U);

    auto* custom = UserDefLabel::create("abc", "image/", "keynum.png");
    // A character's cell is its place in "abc", so c is 2 and a is 0; one that is not listed stays
    // empty.
    custom->setString("c?a");
    EXPECT_EQ(cellsOf(*custom), (std::vector{2, -1, 0}));
}

TEST_F(Helpers, APoolHandsOutResetDocumentsAndShrinks) {
    const engine::Ref<AnimateManager> pool =
        AnimateManager::createInstanceWithPreloadNum(6, scene(), 3, "gui", "iq_top.fl", "lv_bar", nullptr);
    EXPECT_EQ(pool->getOnUseOrNotCount(false), 6);
    EXPECT_FALSE(shows("lv_bar"));

    AnimationInfo* used = pool->getNew();
    // The document is changed before it goes back, so the checks below can tell a reset one from
    // one merely returned.
    used->getSymbolAtIndex(0)->setFrame(40);
    used->getFlash()->setScale(2);
    pool->releaseInstance(used);
    ASSERT_EQ(pool->getNew(), used);
    EXPECT_EQ(used->getSymbolByName("lv_bar")->getCurrentFrame(), 0);
    EXPECT_EQ(used->getFlash()->getScale(), 1);
    EXPECT_EQ(used->getFlash()->getUserData(), used);
    EXPECT_TRUE(shows("lv_bar"));

    // Of the six, one is in use and five are free. Four free ones go, which leaves two documents
    // in the scene.
    EXPECT_EQ(pool->deleteOverResources(3), 4);
    EXPECT_EQ(scene()->getChildren().size(), 2U);
    // With false the pool hands out the last free document and then null; without it, a new one is
    // made.
    EXPECT_NE(pool->getNew(false), nullptr);
    EXPECT_EQ(pool->getNew(false), nullptr);
    EXPECT_NE(pool->getNew(), nullptr);
}

TEST_F(Helpers, ASheetAnimationRunsRowByRowAndIsUsedAgain) {
    auto* manager = show(EzAnimateManager::create());
    EzAnimate* animation = manager->createEzAnimate("mask_circle256.png", 2, 2);
    animation->getSprite()->runAction(animation->getAnimate(1, 1));
    play(2.5);
    // Cells of 128 by 128 make up the sheet. The third one, row by row, is the first of the second
    // row; column by column it would be at (128, 0).
    EXPECT_EQ(animation->getSprite()->getTextureRect(), engine::Rect(0, 128, 128, 128));
    // The first is still in use, so the same sheet gives another object until playEnd() frees it.
    EXPECT_NE(manager->createEzAnimate("mask_circle256.png", 2, 2), animation);
    animation->playEnd();
    EXPECT_EQ(manager->createEzAnimate("mask_circle256.png", 2, 2), animation);
}

// Registers itself with the loader when built. The string it writes to must outlive it.
struct Row : BaseLoadItem {
    Row(char name, std::string& built, ItemLoader* loader) : name(name), built(built) {
        addCoexistItem(loader);
    }
    void exeLoad() override { built += name; }

    char name;
    std::string& built;
};

TEST_F(Helpers, TheLoaderBuildsOneRowAtATimeOrAllAtOnce) {
    std::string built;
    ItemLoader* loader = ItemLoader::create(scene());
    Row first('a', built, loader);
    { const Row dropped('x', built, loader); }
    const Row second('b', built, loader);
    // A row added twice is still built once, and the one destroyed above is not built at all.
    loader->addCoexistItem(&first);
    play(0.18);
    EXPECT_EQ(built, "a");
    play();
    EXPECT_EQ(built, "ab");

    loader->interval = 0;
    const Row third('c', built, loader), fourth('d', built, loader);
    step(3);
    // Without an interval both are built within these steps, the one added last coming first.
    EXPECT_EQ(built, "abdc");
}

}  // namespace
