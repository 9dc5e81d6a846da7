/*
 * Taps special pieces and checks what they clear, pay, show and play, then what happens when
 * touches, a crush or the removal of the race cut into an effect. The usual course is startWith, a
 * tap, finishEffect, and a look at the board while the holes are still open, since a refill brings
 * random pieces. PlaySetting::isLaunchEffect tells these steps whether an effect is running.
 */
#include <algorithm>

#include "Game/GameScene/Effects/Specials/PatternEffects.h"
#include "Tests/Game/Board/BoardTest.h"
#include "flash/FlashItem.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The list is compared in order, and the board reports kinds 1, 4, 3, 2, so fuel comes second
// although it is the last argument: payout(4, 4, 6, 3) gives {1, 4}, {4, 3}, {3, 6}, {2, 4}.
std::vector<DonutCount> payout(int speed, int turbo, int turn, int fuel) {
    return {{1, speed}, {4, fuel}, {3, turn}, {2, turbo}};
}

class SpecialPieceTest : public support::BoardTest {
protected:
    /// A shield stands by at (3, 4).
    void startWith(int kind, At at) {
        start(deadBoard());
        board->changeDonut(cell({3, 4}), NormalDonutType::Shield, false);
        board->changeDonut(cell(at), kind, false);
        step();
        sounds.effects.clear();
    }
    /// Stops in the frame in which the effect ends, before anything falls.
    void finishEffect() {
        waitUntil([] { return !PlaySetting::isLaunchEffect; }, "the effect's end");
    }
};

TEST_F(SpecialPieceTest, EachKindHasItsOwnResult) {
    // The board when only the tapped piece goes.
    const Rows alone{"1313131", "242D242", "1313131", "242.242", "1313131", "2424242"};
    // Payouts follow the pieces removed, but a kind that lost only one or two pays three: the bomb
    // at (0, 0) takes two 1s, two 2s, one 3 and one 4 and pays three of each. A kind that lost
    // none pays nothing, like the 3s for the piece at (6, 3). The shield outlasts every effect, so
    // the tornado pays 12 + 12 + 9 + 7 = 40, the 42 cells less the shield and itself. Kind 20
    // needs three taps and has its own test.
    const struct {
        int kind;
        At at;
        Rows left;
        std::vector<DonutCount> payout;
        std::string shown, sound;
        int coins = 0;
    } cases[] = {
        {11,
         {3, 2},
         {".3.3.3.", ".4.D.4.", ".3.3.3.", ".4...4.", ".3.3.3.", ".4.4.4."},
         payout(12, 12, 0, 0),
         "bubble",
         "fastdonuts"},
        {12, {3, 2}, alone, payout(0, 0, 0, 0), "fuel", "luckydonuts"},
        {13,
         {3, 2},
         {"4422244", "222D222", "4422244", "4422244", "4422244", "4442444"},
         payout(0, 0, 0, 0),
         "",
         "game_burst"},
        {14, {3, 2}, alone, payout(0, 0, 0, 0), "shield", "invincibledonuts"},
        {15, {3, 2}, alone, payout(0, 0, 0, 0), "ice", ""},
        {16, {3, 2}, alone, payout(0, 0, 0, 0), "stars", "fullcoin"},
        {17,
         {0, 0},
         {"1313131", "242D242", "1313131", ".424242", "...3131", "...4242"},
         payout(3, 3, 3, 3),
         "bomb",
         "boomdonuts"},
        {17,
         {3, 2},
         {"1313131", "24.D.42", "1.....1", "2.....2", "1.....1", "242.242"},
         payout(4, 4, 6, 3),
         "bomb",
         "boomdonuts"},
        {18,
         {3, 2},
         {".......", "...D...", ".......", ".......", ".......", "......."},
         payout(12, 12, 9, 7),
         "",
         "tornado"},
        {19,
         {3, 2},
         {"131.131", "242D242", "131.131", "242.242", "13...31", "24...42"},
         payout(3, 3, 3, 3),
         "",
         "beareat"},
        {19,
         {6, 3},
         {"131313.", "242D24.", "131313.", "242424.", "131313.", "24242.."},
         payout(3, 3, 0, 3),
         "",
         "beareat"},
        {21,
         {3, 2},
         {"1313131", ".42D24.", "1..3..1", "24...42", "..131..", "2424242"},
         payout(4, 4, 4, 0),
         "",
         "cross",
         12},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        startWith(test.kind, test.at);
        tap(place(test.at));
        step(6);
        // Kinds 17 and 19 come twice, and this keeps their second case from writing to the same
        // picture name.
        if (test.at.x == 3) savePicture("board_special_" + std::to_string(test.kind));
        if (test.kind != NormalDonutType::Arrow) {
            EXPECT_FALSE(support::BoardPlayer(*this, board).canPlay());
        }
        finishEffect();

        EXPECT_EQ(rows(), test.left);
        EXPECT_THAT(race->payouts, ElementsAre(test.payout));
        EXPECT_THAT(race->powerUps, ElementsAre(test.kind));
        EXPECT_EQ(race->shown.empty() ? "" : race->shown.front(), test.shown);
        EXPECT_EQ(race->coins, test.coins);

        play(2.5);
        // An empty name in the table passes only if no sound was played at all.
        EXPECT_EQ(sounds.effects.empty() ? "" : sounds.effects.front(),
                  test.sound.empty() ? "" : "sound/" + test.sound + ".wav");
        EXPECT_TRUE(board->isSettled());
        EXPECT_EQ(documentsShown("effect"), 0);
        for (const ChessGrid* each : board->getBoardData()->getGrids())
            EXPECT_EQ(each->getDonut()->getFlash()->getColor(), engine::kWhite);
    }
}

TEST_F(SpecialPieceTest, TheStarShowerPutsACoinOnEveryPiece) {
    startWith(NormalDonutType::StarShower, {0, 5});
    tap(place({0, 5}));
    finishEffect();
    // The tapped cell is empty by now, so it has to be ruled out before its piece is asked for.
    for (const ChessGrid* each : board->getBoardData()->getGrids())
        EXPECT_TRUE(each == cell({0, 5}) || each->getDonut()->isWithMoney());
}

TEST_F(SpecialPieceTest, ThePaintPotTakesOneWholeKindAtEachOfItsThreeTaps) {
    // In the bottom row the pot has nothing beneath it to fall into, so every tap finds it at the
    // same cell.
    startWith(NormalDonutType::PaintPot, {3, 0});
    for (int tapsLeft = 2; tapsLeft >= 0; --tapsLeft) {
        tap(place({3, 0}));
        step(8);
        if (tapsLeft == 2) savePicture("board_special_20");
        finishEffect();
        const auto& paid = race->payouts.back();
        // Three of the four counts are zero, so one kind was taken; the largest count tells which,
        // and none of it may be left before the refill.
        EXPECT_EQ(std::ranges::count(paid, 0, &DonutCount::count), 3);
        EXPECT_EQ(count(static_cast<char>('0' + std::ranges::max(paid, {}, &DonutCount::count).kind)), 0);
        EXPECT_EQ(piece({3, 0}) ? piece({3, 0})->getCanUseCount() : 0, tapsLeft);
        settle();
    }
    EXPECT_EQ(count('J'), 0);
}

TEST_F(SpecialPieceTest, NothingStartsWhileAnEffectRunsOrPiecesFall) {
    startWith(NormalDonutType::Bomb, {0, 0});
    tap(place({0, 0}));
    tap(place({3, 4}));
    // Even a link of one cell would be reported, so an empty list shows that the touch was
    // ignored.
    link({{6, 5}});
    finishEffect();
    step(2);
    tap(place({3, 4}));
    EXPECT_THAT(race->links, IsEmpty());
    EXPECT_THAT(race->powerUps, ElementsAre(NormalDonutType::Bomb));

    settle();
    tap(place({3, 4}));
    EXPECT_THAT(race->powerUps, ElementsAre(NormalDonutType::Bomb, NormalDonutType::Shield));
    play(1);
    // Both come from the one bomb, as powerUps lists it once.
    EXPECT_EQ(sounds.timesPlayed("sound/boomdonuts.wav"), 2);
}

TEST_F(SpecialPieceTest, ACrushOrLeavingInTheMiddleOfAnyEffectIsClean) {
    for (int kind = NormalDonutType::Lightning; kind <= NormalDonutType::Cross; ++kind) {
        SCOPED_TRACE(kind);
        startWith(kind, {2, 2});
        tap(place({2, 2}));
        board->crush();
        waitUntil([this] { return !board->isCrush(); });
        EXPECT_EQ(race->payouts.size(), 1);
        EXPECT_EQ(count('.'), 42);

        startWith(kind, {2, 2});
        board->throwDonutToRandGrid(kind, race, 66, {320, 800});
        tap(place({2, 2}));
        step(5);
        ASSERT_TRUE(PlaySetting::isLaunchEffect);
        // The pointer is cleared as the race goes, because start() would otherwise call
        // removeFromParent() on it again. Playing on gives anything still scheduled, such as the
        // thrown piece, time to come due.
        std::exchange(race, nullptr)->removeFromParent();
        play(2);
    }
    start();
    // PlaySetting is shared between races, so a new board is playable only if the abandoned
    // effects left nothing behind there.
    EXPECT_TRUE(support::BoardPlayer(*this, board).playLink(3));
}

TEST_F(SpecialPieceTest, ThePlainPatternsTakeTheirCellsAndPayNothing) {
    const auto run = [this]<class Effect>(std::type_identity<Effect>) {
        start(deadBoard());
        EffectSystem system;
        system.setPlayer(race);
        auto* effect = engine::make<Effect>(engine::Point(1, 1), 4, board->getBoardData(), board,
                                            EffectLaunchType::ByTap);
        effect->setEffectSystem(&system);
        system.addEffect(effect);
        // The first update comes before the condition, since the loop would end at once if the
        // effect had not yet set isLaunchEffect.
        for (system.update(0); PlaySetting::isLaunchEffect; system.update(0))
            step();
        EXPECT_THAT(race->payouts, ElementsAre(payout(0, 0, 0, 0)));
        return rows();
    };
    EXPECT_EQ(run(std::type_identity<EF_Delete3x3>()),
              (Rows{"1313131", "2424242", "1313131", "...4242", "...3131", "...4242"}));
    EXPECT_EQ(run(std::type_identity<EF_DeleteLine>()),
              (Rows{"1.13131", "2.24242", "1.13131", "2.24242", ".......", "2.24242"}));
    // (1, 1) holds a 3, yet the 4s go: the kind is the 4 given to the constructor, not the one in
    // the cell.
    EXPECT_EQ(run(std::type_identity<EF_LinkDelTheSame>()),
              (Rows{"1313131", "2.2.2.2", "1313131", "2.2.2.2", "1313131", "2.2.2.2"}));
}

}  // namespace
