/*
 * Checks how pieces arrive on a board: by refill, placed or thrown at a random cell, or set out by
 * the tutorial, and also the sparkles of removed pieces. Several tests pin down the random choice
 * by filling cells with shields, which a newcomer may not replace. Timing matters, since a thrown
 * piece is still in flight while the test changes the board beneath it.
 */
#include "DataBase/Tutorial/GameTutorial.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "Tests/Game/Board/BoardTest.h"
#include "flash/FlashItem.h"

namespace {

using support::BoardPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

class FillTest : public support::BoardTest {
protected:
    /// Every cell but one holds a shield.
    void startWithOnly(At free) {
        Rows shields(6, "DDDDDDD");
        // Text rows start at the top, so {5, 2} is character 5 of row 3.
        shields[5 - free.y][free.x] = '1';
        start(shields);
    }
    bool throwBear() { return board->throwDonutToRandGrid(NormalDonutType::Bear, race, 66, {320, 800}); }

    // Even in braces this means six copies of the row, since 6 cannot become a string.
    const Rows allSpeed{6, "1111111"};
};

TEST_F(FillTest, EarnedBombsComeFirstAndPropsWhenTheRaceIsNearlyOver) {
    start(allSpeed);
    race->bombs = 2;
    race->tools = {NormalDonutType::IcePop};
    race->progress = 0.7F;
    // Four pieces leave column 2, so the two above drop to y = 0 and 1, and the new ones fill y =
    // 2 to 5 in the order bomb, bomb, ice pop, normal.
    link({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    settle();

    EXPECT_EQ(cell({2, 2})->getDonutType(), NormalDonutType::Bomb);
    EXPECT_EQ(cell({2, 3})->getDonutType(), NormalDonutType::Bomb);
    EXPECT_EQ(cell({2, 4})->getDonutType(), NormalDonutType::IcePop);
    EXPECT_FALSE(piece({2, 5})->isSpecialDonut());
    EXPECT_EQ(race->bombs, 0);
    EXPECT_THAT(race->tools, IsEmpty());
}

TEST_F(FillTest, ACrushEmptiesTheBoardAndTheRefillBringsItsSpecialPiecesBack) {
    start(deadBoard());
    board->changeDonut(cell({4, 3}), NormalDonutType::PaintPot);
    piece({4, 3})->setCanUseCount(2);
    board->crush();
    waitUntil([this] { return !board->isCrush(); });
    play(0.2);
    EXPECT_EQ(count('.'), 42);
    EXPECT_EQ(documentsShown("Gem"), 0);

    board->refill();
    waitUntil([this] { return !board->isRefill(); });
    EXPECT_TRUE(board->isSettled());
    EXPECT_EQ(cell({4, 3})->getDonutType(), NormalDonutType::PaintPot);
    EXPECT_EQ(piece({4, 3})->getCanUseCount(), 2);
    EXPECT_EQ(piece({4, 3})->getFlash()->findSymbol("digital")->getCurrentFrame(), 1);
    EXPECT_TRUE(BoardPlayer(*this, board).playLink(3));
    EXPECT_EQ(race->links.size(), 1);
}

TEST_F(FillTest, APlacedPieceNeverReplacesASpecialOne) {
    startWithOnly({5, 2});
    EXPECT_TRUE(board->setDonutToRandGrid(NormalDonutType::Cross));
    EXPECT_EQ(cell({5, 2})->getDonutType(), NormalDonutType::Cross);
    // The only normal piece has just become a Cross, so nothing is left to replace.
    EXPECT_FALSE(board->setDonutToRandGrid(NormalDonutType::Cross));
    EXPECT_FALSE(throwBear());
}

TEST_F(FillTest, AThrownPieceWaitsForTheLinkThatItLandsOn) {
    startWithOnly({5, 2});
    ASSERT_TRUE(throwBear());
    // One linked cell is enough to keep the bear waiting. Lifting the finger drops so short a link
    // without removing its piece, and the bear lands at once.
    hold({{5, 2}});
    play(2);
    EXPECT_EQ(count('I'), 0);
    touchUp(place({5, 2}));
    EXPECT_EQ(cell({5, 2})->getDonutType(), NormalDonutType::Bear);
    EXPECT_EQ(race->getChildren().size(), 1) << "the flying one is gone";
}

TEST_F(FillTest, AThrownPieceIsNotLostOnASpecialOne) {
    start(allSpeed);
    ASSERT_TRUE(throwBear());
    for (ChessGrid* each : board->getBoardData()->getGrids()) {
        // Wherever the bear was heading, only (0, 0) can still take it.
        if (each != cell({0, 0})) board->changeDonut(each, NormalDonutType::Shield);
    }
    play(2);
    EXPECT_EQ(count('D'), 41);
    EXPECT_EQ(count('I'), 1);
}

TEST_F(FillTest, AThrownPieceOutlastsTheEffectThatItLandsIn) {
    start(allSpeed);
    ASSERT_TRUE(throwBear());
    play(1.4);
    board->changeDonut(cell({3, 5}), NormalDonutType::Tornado);
    tap(place({3, 5}));
    settle();
    EXPECT_EQ(count('I'), 1);
    ASSERT_EQ(race->payouts.size(), 1);
    // All 42 cells less the tornado's own: the bear's target still held its normal piece when the
    // effect counted it, so the bear landed afterwards.
    EXPECT_EQ(race->payouts[0][0], (DonutCount{1, 41}));
}

TEST_F(FillTest, LongPlayReusesItsPiecesAndKeepsTheBoardWhole) {
    start();
    BoardPlayer player(*this);
    for (int move = 0; move < 60; ++move) {
        // Twelve placements walk through eleven consecutive kinds from Lightning; at move 55 the
        // remainder is 0 and Lightning comes again.
        if (move % 5 == 0) board->setDonutToRandGrid(NormalDonutType::Lightning + move / 5 % 11);
        settle();
        ASSERT_TRUE(player.playMove(4) || board->isNeedRefill()) << move;
    }
    settle();
    play(2);
    EXPECT_EQ(documentsShown("Gem") + documentsShown("donut_"), 42);
    EXPECT_EQ(documentsShown("effect"), 0);
    // Hidden nodes count here too, so the number would keep growing if removed pieces were not
    // reused.
    EXPECT_LT(board->getChildren().size(), 160);
}

TEST_F(FillTest, RemovalSparklesCleanUpAfterThemselves) {
    start();
    DonutManager donuts(board, 0, race, 0);
    // The third pass shows that a pooled sparkle gets its star back after a use without one.
    for (const bool star : {true, false, true}) {
        donuts.playDeleteEffect(2, {100, 100}, star);
        auto* sparkle = dynamic_cast<flash::FlashItem*>(race->getChildren().back().get());
        ASSERT_TRUE(sparkle);
        const flash::SymbolItem* stars = sparkle->findSymbol("star");
        ASSERT_TRUE(stars);
        EXPECT_EQ(stars->isShow() && stars->isPlay(), star);
        donuts.playDeleteParticleEffect(2, {100, 100}, star);
        play(1.5);
        ASSERT_EQ(race->getChildren().size(), 2) << "the board and one pooled sparkle";
        EXPECT_FALSE(race->getChildren().back()->isVisible());
    }
}

TEST_F(FillTest, ARemovalSparkleShowsTheFrameAndCrumbsOfItsKind) {
    start();
    DonutManager donuts(board, 0, race, 0);
    const struct {
        int kind, frame;
        const char* crumbs;
    } cases[] = {{2, 1, "e2"}, {15, 14, "e15"}, {18, 0, "e1"}, {0, 0, "e1"}};
    // The frame is the kind less one, as 15 gives 14, but 18 and 0 fall back to frame 0 and the
    // crumbs "e1".
    for (const auto& [kind, frame, crumbs] : cases) {
        donuts.playDeleteEffect(kind, {100, 100}, false);
        auto* sparkle = dynamic_cast<flash::FlashItem*>(race->getChildren().back().get());
        ASSERT_TRUE(sparkle);
        EXPECT_EQ(sparkle->getCurrentFrame(), frame) << kind;
        EXPECT_TRUE(sparkle->findSymbol(crumbs)->isPlay()) << kind;
        play(1.5);
    }
}

TEST_F(FillTest, TheTutorialTakesOnlyTheMovesThatItAsksFor) {
    // This has to come before start(), which sets up the tutorial.
    setTutorialStep(3);
    start();
    const Rows first{"3222143", "3341132", "4G44432", "1341323", "2433432", "1313141"};
    ASSERT_EQ(rows(), first);
    EXPECT_TRUE(race->showsArrow);
    EXPECT_NE(piece({0, 0})->getFlash()->getColor(), piece({3, 4})->getFlash()->getColor());

    // Each of these would do something on an ordinary board: three 2s in the top row, a tap on the
    // bomb, and a link of two 1s, which is too short but would still be reported.
    link({{1, 5}, {2, 5}, {3, 5}});
    tap(place({1, 3}));
    link({{3, 4}, {4, 4}});
    play(6);
    EXPECT_THAT(race->links, IsEmpty());
    EXPECT_EQ(rows(), first);

    BoardPlayer player(*this, board);
    for (const int step : {3, 4, 5, 6, 7, 8, 9, 10}) {
        waitUntil([step] { return tutorialStep() == step; }, "step " + std::to_string(step));
        if (!player.playMove(4)) race->setFinishIfOnTutorial(step);  // these only talk
    }
    waitUntil([] { return tutorialStep() == 11; });
    // Five links and one bomb in eight steps, which leaves two steps that only talk.
    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 3}, DonutCount{2, 4}, DonutCount{4, 4},
                                         DonutCount{3, 3}, DonutCount{1, 3}));
    EXPECT_THAT(race->powerUps, ElementsAre(NormalDonutType::Bomb));
}

}  // namespace
