/*
 * Plays on a running race by touch and checks the rules of play: what links and special pieces
 * give, what the dashboard, music and effects show, and how a dead board is replaced. Because a
 * random board would make the results vary, most tests lay a known one, usually stripes, and then
 * drag or tap on fixed cells. linkColumn() and tapSpecial() do this in the needed order: settle,
 * lay, step, touch. Expected values come from the racer itself where possible, so they hold when
 * the tables change.
 */
#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Hud/GameProgressTimer.h"
#include "Server/Records/GameSetData.h"
#include "Tests/Game/Race/RaceTest.h"
#include "Tests/Support/SoundRecorder.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentStock.h"

namespace {

using Kind = NormalDonutType;

/// Each column of one kind, in the order of the kinds.
int stripes(int x, int /*y*/) {
    // The kinds repeat after four columns, so columns 0 and 4 both hold Speed.
    return Kind::Speed + x % 4;
}

/// No piece has a neighbour of its kind.
int deadBoard(int x, int y) {
    // A block of two by two cells gets Speed + 0, 1, 2 and 3, so equal pieces are at least two
    // cells apart, diagonals included.
    return Kind::Speed + x % 2 * 2 + y % 2;
}

class RacePlay : public RaceTest {
protected:
    void linkColumn(int x, int count) {
        // An unsettled board takes no links, so this wait comes first. Laying the stripes then
        // overwrites whatever special piece was left.
        settle();
        layBoard(stripes);
        step();
        drag({cell(x, 0), cell(x, count - 1)});
    }

    void tapSpecial(int kind) {
        settle();
        layBoard([kind](int x, int y) { return x == 3 && y == 2 ? kind : stripes(x, y); });
        step();
        tap(cell(3, 2));
        // The flag must be up directly after the tap, or the wait below would end at once without
        // an effect having run.
        ASSERT_TRUE(PlaySetting::isLaunchEffect) << "kind " << kind;
        waitUntil([] { return !PlaySetting::isLaunchEffect; });
    }
};

TEST_F(RacePlay, ALinkDrivesTheCarAndShowsOnTheDashboard) {
    startRace();
    float speed = 0;
    float fuel = 0;
    me().getComputeValue(Kind::Speed, 4, speed, fuel);
    ASSERT_GT(speed, 0);

    layBoard(stripes);
    drag({cell(0, 0), cell(0, 4), cell(0, 3)});  // one too far, and back
    EXPECT_FLOAT_EQ(me().getSpeed(), speed);
    // For a Speed link fuel is negative, so adding it lowers the tank.
    EXPECT_FLOAT_EQ(me().getOil(), me().getCarMaxOil() + fuel);
    EXPECT_EQ(text("num_speed"), std::to_string(static_cast<int>(speed)));
    EXPECT_EQ(text("num_item1"), std::to_string(me().getRoundFieldTaget(GameCondition::SpeedPieces, 0) - 4));
    // The bar shows a full tank as 50, not 100.
    EXPECT_LT(race->getHud().getOilBar().getPercentage(), 50);

    play(7.2);
    EXPECT_NEAR(me().getMoveDistance(), speed / 2, 0.1);
    EXPECT_EQ(text("num_speed"), "0");
    // The 7.2 seconds are cut to whole ones.
    EXPECT_EQ(text("min") + ":" + text("sec"), "00:07");
    EXPECT_TRUE(board().isSettled());
}

TEST_F(RacePlay, OnlyTheBubbleOfAFuelLinkFliesStill) {
    startRace();
    const auto bubbles = [this](const std::string& file) {
        std::vector<flash::FlashItem*> flying;
        for (engine::Node* child : race->getChildren()) {
            auto* document = dynamic_cast<flash::FlashItem*>(child);
            // The bursts where the pieces were show frame 1.
            if (document && document->getName() == file && document->isVisible() &&
                document->getCurrentFrame() == 0)
                flying.push_back(document);
        }
        return flying;
    };
    const struct {
        int column;
        const char* file;
        bool plays;
    } cases[] = {{3, "effect_01_14_2.fl", false}, {0, "effect_01_14_1.fl", true}};
    for (const auto& [column, file, plays] : cases) {
        linkColumn(column, 4);
        step();
        const auto flying = bubbles(file);
        ASSERT_EQ(flying.size(), 1U) << file;
        EXPECT_EQ(flying[0]->findSymbol("e1")->isPlay(), plays) << file;
        // Lets this bubble fly off before the next link is made.
        play(2);
    }
}

TEST_F(RacePlay, TurnPiecesGiveMoreForFourSecondsAfterACorner) {
    startRace();
    // Asks for the worth of four turn pieces without playing them, so the race itself is not
    // touched.
    const auto turnGain = [this] {
        float speed = 0;
        float fuel = 0;
        me().getComputeValue(Kind::Turn, 4, speed, fuel);
        return speed;
    };
    const float onStraight = turnGain();
    me().addSpeed(100);
    waitUntil([this] { return me().getCurveDirection() != 0; }, "the first corner", 5);
    // The extra lasts four seconds from the corner, so it is sampled at about 3.9 and 4.1.
    play(3.9);
    EXPECT_GT(turnGain(), onStraight);
    play(0.2);
    EXPECT_EQ(turnGain(), onStraight);
}

TEST_F(RacePlay, GaugesFlickerWhenLowAndCoinsCountAtTheirWorth) {
    store().gameSetLists[DataBase::kMoneyBonusList].emplace_back().info_value = 3;
    store().moneyRate = 1.5F;
    startRace();
    const GameProgressTimer& fuel = race->getHud().getOilBar();
    const engine::ColorAlpha usual = fuel.barColor();
    me().addGetMoneyCount(5);
    me().addOil(me().getCarMaxOil() * -0.875F);
    step();
    // 5 coins * 3 * 1.5 is 22.5, cut to 22.
    EXPECT_EQ(text("num_cookie"), "22");
    // An eighth of the tank is left, and with 50 for a full one that is 6.25, cut to 6.
    EXPECT_EQ(fuel.getPercentage(), 6);
    EXPECT_TRUE(shows("oil_notice"));
    const engine::ColorAlpha first = fuel.barColor();
    step();
    // The colour must differ from frame to frame, and from the usual one in both.
    EXPECT_TRUE(first != usual && fuel.barColor() != first && fuel.barColor() != usual);

    me().addOil(1000);
    waitUntil([this] { return me().getCurrentRoundTime() >= me().getRoundAllTime() / 2; });
    // Half the round on a bar that is full at 50.
    EXPECT_EQ(race->getHud().getRoundTimeBar().getPercentage(), 25);
    EXPECT_EQ(fuel.barColor(), usual);
    EXPECT_FALSE(shows("miss"));
    waitFor("miss");
    savePicture("race_missed_round");
}

TEST_F(RacePlay, AGoalThrowsItsPieceAndAFullComboDropsABomb) {
    startRace();
    linkColumn(0, 6);
    linkColumn(4, 6);
    play(0.4);
    savePicture("race_goal");
    // With the two links above these make a combo of nine. No bomb may fall yet; the tenth link
    // brings it.
    for (int i = 0; i < 7; ++i)
        linkColumn(2, 3);
    settle();
    EXPECT_EQ(me().getCombo(), 9);
    EXPECT_EQ(countOnBoard(Kind::Bear), 1);
    EXPECT_EQ(countOnBoard(Kind::Bomb), 0);

    ASSERT_TRUE(fingers.playLink(3));
    settle();
    EXPECT_EQ(countOnBoard(Kind::Bomb), 1);
}

TEST_F(RacePlay, PowerUpsReachTheCarTheTankAndTheRivals) {
    startRace();
    me().addOil(-60);
    tapSpecial(Kind::FuelTank);
    // The effect is over but the tank is not full yet, as it fills during the time that follows.
    EXPECT_LT(me().getOil(), me().getCarMaxOil());
    play(1.5);
    EXPECT_EQ(me().getOil(), me().getCarMaxOil());

    tapSpecial(Kind::IcePop);
    play(0.5);
    EXPECT_TRUE(rival().getPlayCar()->isIceEffect());
    EXPECT_GT(rival().getPropEffectValue(PropsValueSystem::Slow), 0);

    tapSpecial(Kind::Shield);
    linkColumn(1, 4);
    // Under the shield a link gives speed without using fuel.
    EXPECT_EQ(me().getOil(), me().getCarMaxOil());
    EXPECT_GT(me().getSpeed(), 0);
    savePicture("race_power_ups");

    tapSpecial(Kind::StarShower);
    const int coins = me().getGameMoney();
    ASSERT_TRUE(fingers.playLink(4, Kind::Turn));
    play(5);
    // One coin for each of the four turn pieces linked during the shower.
    EXPECT_EQ(me().getGameMoney(), coins + 4);
    EXPECT_FALSE(rival().getPlayCar()->isIceEffect());

    tapSpecial(Kind::Arrow);
    EXPECT_EQ(kindAt(0, 4), Kind::Turbo);
    EXPECT_EQ(kindAt(0, 0), Kind::Fuel);
}

class ClearingSpecial : public RacePlay, public ::testing::WithParamInterface<int> {};

TEST_P(ClearingSpecial, CountsWhatItClearsAsLinks) {
    startRace();
    // Makes room in the tank, so that cleared fuel pieces can show as a gain.
    me().addOil(-50);
    tapSpecial(GetParam());
    savePicture("race_special_" + std::to_string(GetParam()));
    EXPECT_EQ(me().getCombo(), 1);
    EXPECT_TRUE(me().getSpeed() > 0 || me().getOil() > 50);
    settle();
    // Both sides are truth values: the paint pot must still be in its column, at its own cell or
    // at the column's cell 0, and any other kind must be gone from both.
    EXPECT_EQ(kindAt(3, 2) == GetParam() || kindAt(3, 0) == GetParam(), GetParam() == Kind::PaintPot);
}

INSTANTIATE_TEST_SUITE_P(RacePlay, ClearingSpecial, ::testing::Values(11, 17, 18, 19, 20, 21));

TEST_F(RacePlay, KeptEffectsAreReadAgainOnlyOnceTheEffectIsOver) {
    const auto keptTornadoes = [] {
        return flash::DocumentStock::shared().readyCount("effect", "effect_01_40.fl");
    };
    startRace();
    settle();
    // tapSpecial() would return only after the effect, but here the stock has to be read in each
    // frame while it runs.
    layBoard([](int x, int y) { return x == 3 && y == 2 ? Kind::Tornado : stripes(x, y); });
    stepSeconds(3);  // what laying the board took is read again meanwhile
    const int keptBefore = keptTornadoes();
    tap(cell(3, 2));
    ASSERT_TRUE(PlaySetting::isLaunchEffect);

    int fewest = keptBefore;
    while (PlaySetting::isLaunchEffect) {
        const int kept = keptTornadoes();
        // The count may fall as tornadoes are taken, but never rise before the effect ends.
        ASSERT_LE(kept, fewest) << "read while the tornado runs";
        fewest = kept;
        step();
    }
    EXPECT_LT(fewest, keptBefore) << "the tornadoes came from those kept";
    stepSeconds(3);
    EXPECT_EQ(keptTornadoes(), keptBefore);
}

TEST_F(RacePlay, ADeadBoardIsReplacedWhileTheRaceGoesOn) {
    startRace();
    play(1);
    layBoard(deadBoard);
    waitForState("FW_NOLINK", 0.2);
    waitForState("FW_REFILL");
    waitForState("FW_PLAY");
    // One second was played before the board died, so the clock must have run on through the
    // replacement.
    EXPECT_GT(me().getRunTime(), 1.5);
    EXPECT_TRUE(fingers.playLink(3));
    EXPECT_EQ(me().getCombo(), 1);
}

TEST_F(RacePlay, ARivalsFinishIsNoticedWhileTheBoardIsReplaced) {
    for (const char* during : {"FW_NOLINK", "FW_REFILL"}) {
        startRace();
        layBoard(deadBoard);
        waitForState(during);
        // Enough speed to put the rival over the line within the three steps, while the state is
        // still the one under test.
        rival().addSpeed(1e6F);
        step(3);
        EXPECT_EQ(state(), "FW_CRUSH") << during;
        waitForState("FW_FINISH");
        EXPECT_FALSE(race->getResult().isWin);
    }
}

TEST_F(RacePlay, TheMusicFollowsTheChase) {
    const support::SoundRecorder sounds;
    startRace();
    EXPECT_EQ(sounds.tunes.back(), "sound/0bgm.mp3");
    play(3);
    // The idle player has fallen behind by now; the speed added next puts the car ahead and brings
    // the first tune back.
    EXPECT_EQ(sounds.tunes.back(), "sound/gameq.mp3");
    me().addSpeed(300);
    play(1);
    EXPECT_EQ(sounds.tunes.back(), "sound/0bgm.mp3");
    EXPECT_EQ(sounds.timesPlayed("sound/V_fight.wav"), 1);
    open(GotoScene::CountryMap);
    EXPECT_EQ(sounds.tunes.back(), "sound/title.mp3");
}

TEST_F(RacePlay, ABusyFrameNeedsFewDrawCalls) {
    constexpr int kMostDrawCalls = 40;
    startRace();
    std::vector<int> calls;
    for (int move = 0; move < 7; ++move) {
        fingers.playLink(4);
        for (int i = 0; i < 3; ++i) {
            play(i == 0 ? 0.2 : 0.55);
            calls.push_back(draw());
            if (move == 5) savePicture("race_" + std::to_string(i));
        }
    }
    // Seven moves with three samples each give 21 counts, and index 10 is the median, so a few
    // heavy frames do not decide the result.
    std::ranges::sort(calls);
    RecordProperty("median_draw_calls", calls[calls.size() / 2]);
    EXPECT_LE(calls[calls.size() / 2], kMostDrawCalls);
}

}  // namespace
