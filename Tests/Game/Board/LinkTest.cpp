/*
 * Drives links by touch and checks what they take, report, sound like and leave on screen. A link
 * grows as the finger moves over adjacent cells of one kind and shrinks when it returns to the
 * previous cell; lifting the finger reports it to the race, and from three cells up it also
 * removes the pieces. Every test starts from the same layout, so the cells it names have known
 * kinds.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Game/Board/BoardTest.h"
#include "flash/FlashItem.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkTest : public support::BoardTest {
protected:
    LinkTest() { start(layout); }

    // Column 0 is all 1s and column 6 all 4s, and four 2s slant from (2, 3) down to (5, 1).
    // Changing them breaks the links drawn below.
    const Rows layout{"1313134", "1424244", "1323134", "1422244", "1313124", "1124244"};
};

TEST_F(LinkTest, ScoresThreeOrMoreAndTheColumnsRefill) {
    piece({0, 1})->setWithMoney(true);
    Zediz* const falling = piece({0, 3});
    link({{1, 0}, {0, 0}, {0, 1}, {0, 2}});

    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 4}));
    EXPECT_THAT(sounds.effects, ElementsAre("sound/Con1.wav", "sound/Con2.wav", "sound/Con3.wav",
                                            "sound/Con4.wav", "sound/coinappear.wav"));
    // Cells get their new pieces before these have finished falling, so (0, 0) already has the one
    // from (0, 3) but cannot be linked yet.
    EXPECT_EQ(piece({0, 0}), falling);
    EXPECT_FALSE(cell({0, 0})->isCanLink());

    settle();
    play(0.5);
    EXPECT_EQ(race->coins, 1);
    EXPECT_EQ(documentsShown("Gem"), 42);
    EXPECT_EQ(documentsShown("line") + documentsShown("round") + documentsShown("hexagon"), 0);
    for (const ChessGrid* each : board->getBoardData()->getGrids())
        EXPECT_EQ(each->getDonut()->getPosition(), board->getGridPosition(each));
}

TEST_F(LinkTest, LeavesShortLinksAndOtherKindsAlone) {
    // (1, 1) is a 3 and is not taken. Short links are reported too, with their real length, but
    // their pieces stay.
    link({{0, 0}, {0, 1}, {1, 1}});
    link({{2, 2}});
    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 2}, DonutCount{2, 1}));
    EXPECT_EQ(rows(), layout);
    EXPECT_TRUE(cell({0, 1})->isCanLink());
}

TEST_F(LinkTest, DraggingBackUndoesOnlyTheLastCell) {
    hold({{1, 0}, {0, 0}, {0, 1}});
    touchMove(place({1, 0}));
    EXPECT_EQ(linkLength(), 3) << "the first cell is beside the third, but is not the previous one";

    touchMove(place({0, 0}));
    EXPECT_EQ(linkLength(), 2);
    EXPECT_EQ(documentsShown("line_1"), 1);
    EXPECT_EQ(piece({0, 0})->getFlash()->getCurrentFrame(), 2) << "the pose of a linked piece";
    EXPECT_FALSE(piece({0, 1})->isLink());

    touchMove(place({1, 0}));
    // Only (1, 0) is linked now, and lineType is back at -1.
    EXPECT_EQ(PlaySetting::lineType, -1);
    touchMove(place({0, 1}));
    EXPECT_EQ(linkLength(), 2) << "an undone cell can be taken again";
}

TEST_F(LinkTest, AFastSwipeTakesEveryCellOnItsWayInOrder) {
    const std::vector<std::vector<At>> swipes{
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
        {{6, 5}, {6, 4}, {6, 3}, {6, 2}},
        {{2, 3}, {3, 2}, {4, 2}, {5, 1}},
        {{5, 1}, {4, 2}, {3, 2}, {2, 3}},
    };
    for (const auto& swipe : swipes) {
        NormalBoardData::Cells expected;
        for (const At at : swipe)
            expected.push_back(cell(at));
        touchDown(place(swipe.front()));
        // One move jumps from the first cell to the last, so the board has to find those between.
        // The slanted swipes are straight lines on screen because of the raised odd columns.
        touchMove(place(swipe.back()));
        EXPECT_EQ(board->getBoardData()->getLinks(), expected);
        EXPECT_EQ(documentsShown("line_" + std::to_string(expected[0]->getDonutType())), expected.size() - 1);

        touchMove(place(swipe.front()));
        EXPECT_EQ(linkLength(), 1) << "and back";
        // Lifting with one cell linked removes nothing, so the next swipe meets the same layout.
        touchUp(place(swipe.front()));
    }
}

TEST_F(LinkTest, ASecondFingerChangesNothing) {
    hold({{0, 0}, {0, 1}, {0, 2}});
    touchDown(place({0, 3}), 1);
    // (0, 3) and (0, 4) are 1s as well and would lengthen the link if this finger counted.
    touchMove(place({0, 4}), 1);
    touchUp(place({0, 4}), 1);
    EXPECT_EQ(linkLength(), 3);
    EXPECT_THAT(race->links, IsEmpty());

    touchUp({700, 900});
    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 3}));
}

TEST_F(LinkTest, ACancelledTouchOrALockDropsTheLink) {
    const std::vector<std::function<void()>> interruptions{
        [] { engine::Stage::shared().touches().cancelAll(); },
        [this] {
            board->setTouchEnabled(false);
            // Touch is on again before the finger lifts, so it is the lock itself that must have
            // dropped the link.
            board->setTouchEnabled(true);
        },
    };
    for (const auto& interrupt : interruptions) {
        hold({{0, 0}, {0, 1}, {0, 2}});
        interrupt();
        touchUp(place({0, 2}));
        EXPECT_EQ(linkLength() + documentsShown("line") + documentsShown("round"), 0);
        EXPECT_EQ(rows(), layout);
    }
    link({{0, 2}, {0, 1}, {0, 0}});
    // A single entry shows that neither interrupted link was reported.
    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 3}));
}

TEST_F(LinkTest, ATouchThatLeavesASpecialPieceDrawsALinkInstead) {
    board->changeDonut(cell({0, 0}), NormalDonutType::Bomb);
    link({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    // Four cells were touched, but the bomb is neither counted nor set off.
    EXPECT_THAT(race->links, ElementsAre(DonutCount{1, 3}));
    EXPECT_THAT(race->powerUps, IsEmpty());
}

TEST_F(LinkTest, SoundsClimbWithTheLinkAndTheCombo) {
    race->combo = 7;
    hold({{5, 0}, {6, 0}, {6, 1}, {6, 2}, {5, 2}, {6, 3}, {6, 4}, {6, 5}});
    piece({3, 0})->setWithMoney(true);
    piece({2, 4})->setWithMoney(true);
    board->changeDonut(cell({1, 2}), NormalDonutType::Bomb);
    board->changeDonut(cell({4, 5}), NormalDonutType::PaintPot);
    play(0.4);
    savePicture("board_link");
    touchUp(place({6, 5}));
    // Eight cells are linked, and both the seventh and the eighth play Con7: the sounds climb no
    // further.
    EXPECT_EQ(sounds.timesPlayed("sound/Con7.wav"), 2);
    EXPECT_EQ(sounds.effects.back(), "sound/combo2.wav");
}

TEST_F(LinkTest, TheWholeBoardSharesADrawCall) {
    board->changeDonut(cell({3, 3}), NormalDonutType::Bomb, false);
    hold({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(draw(), 2) << "the tray, and all that lies on it";
    board->setAllWithMoney();
    // The single batch splits into pieces, coins and link, which with the tray makes four.
    EXPECT_EQ(draw(), 4) << "the coins come between the pieces and the link";
    savePicture("board_coins");
}

TEST_F(LinkTest, TheHintBlinksAfterAWhileAndLeavesNoTrace) {
    const auto isBlinking = [](const Zediz* each) { return each->getFlash()->runningActionCount() > 0; };
    Zediz* const hinted = piece({0, 0});
    stepSeconds(4.8);
    EXPECT_FALSE(isBlinking(hinted));
    stepSeconds(0.5);
    EXPECT_NE(hinted->getFlash()->getColor(), engine::kWhite);

    // Touching one cell is enough to stop the hint and restore the colour.
    link({{2, 2}});
    EXPECT_FALSE(isBlinking(hinted));
    EXPECT_EQ(hinted->getFlash()->getColor(), engine::kWhite);

    // It comes on under a resting finger too, and the piece then goes back to its pool blinking.
    hold({{0, 0}, {0, 1}, {0, 2}});
    stepSeconds(5.3);
    ASSERT_TRUE(isBlinking(hinted));
    touchUp(place({0, 2}));
    // The pointer may still be used after the piece is removed, because the pool keeps it.
    stepSeconds(1);
    EXPECT_FALSE(isBlinking(hinted));
    EXPECT_EQ(hinted->getFlash()->getColor(), engine::kWhite);
}

}  // namespace
