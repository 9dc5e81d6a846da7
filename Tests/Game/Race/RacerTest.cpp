/*
 * Tests the rules of a race without a screen: what links, power-ups, rounds and goals do to a
 * racer, how finishers are ranked, and how rivals get their speeds. The fixture also receives the
 * race's feedback, so a test makes a link, lets time pass through the PlayerManager, and reads
 * either the racer or the calls that the fixture has noted. Tuning and table rows are changed in
 * shared data; a change that must hold from the first round is followed by entering the race
 * again.
 */
#include <numeric>

#include "DataBase/ParameterInfo.h"
#include "Game/GameScene/GameResultData.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/Racers/RaceFeedback.h"
#include "Tests/Support/Game/GameTest.h"

namespace {

using Kind = NormalDonutType;

/// Three racers in starter cars, without a track or a screen, and with round numbers for a balance: the
/// player's gains start from a speed of 30, and a link burns 3 for each piece beyond two.
class Racers : public support::GameTest, public RaceFeedback {
protected:
    Racers() {
        ParameterInfo& tuning = *ParameterInfo::shared();
        tuning.speed_addition = tuning.turn1_addition = 5;
        tuning.tubo_addition = 10;
        tuning.speed_parameter = tuning.basic_fuel_parameter = 1;
        tuning.tubo_parameter = tuning.tubo_fuel_parameter = 2;
        tuning.turn1_parameter = tuning.gasoline_parameter = tuning.halved_parameter = 0.5F;
        tuning.fuel_parameter = 0.3F;
        enter(3);
    }

    void enter(int count) {
        PlaySetting::ClearGameBattlePlayers();
        for (int i = 0; i < count; ++i) {
            auto record = std::make_unique<BattlePlayerData>();
            record->uid = player().uid + i;
            record->lv = 1;
            record->eqCarHead = record->eqCarBody = record->eqCarTire = 1;
            PlaySetting::GameBattlePlayers.push_back(std::move(record));
        }
        race.createPlayers(PlaySetting::GameBattlePlayers);
        race.beginPlay();
        race.update(0);
    }

    /// A row of the first stage's rounds, to be changed.
    static PointRoundInfo::RoundData& roundRow(int id) {
        // The store hands out constant rows, so the cast is what lets a test write into the
        // store's own row.
        return const_cast<PointRoundInfo::RoundData&>(
            *store().getPointRoundInfo(1, 1)->roundTable.getInfo(id));
    }

    Player& me() const { return *race.getMe(); }
    Player& rival(int index = 1) const { return *race.getPlayAtIndex(index); }
    void link(int kind, std::size_t count) const { me().compute(kind, std::vector<engine::Point>(count)); }
    void run(float seconds) {
        // A sixteenth is exact in binary, so the steps add up without rounding. A remainder is
        // dropped: 8.2 seconds become 131 steps, or 8.1875 seconds.
        constexpr float kStep = 1.0F / 16;
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i)
            race.update(kStep);
    }

    void playLink(Player*, const std::vector<engine::Point>&, int, bool isCombo, float, float) override {
        combos.push_back(isCombo);
    }
    void throwNewDonutWithID(int kind) override { thrown.push_back(kind); }
    void playRoundRenew(float bonus) override { bonuses.push_back(bonus); }
    void playReflashRound() override { ++missedRounds; }
    void setCrossCornerBg(int) override {}

    PlayerManager race{this, store().getPointInfo(1)};
    std::vector<bool> combos;
    std::vector<int> thrown;
    std::vector<float> bonuses;
    int missedRounds = 0;
};

TEST_F(Racers, EachKindOfLinkHasItsOwnGainAndCost) {
    // Four turbo pieces give (30 + 2 * 10) * 2 = 100 for 2 * 3 * 2 = 12 of fuel, and four turn
    // pieces give (30 + 2 * 5) * 0.5 = 20 for 6. Two pieces gain and cost nothing, and nine pieces
    // of fuel add only 50 because the tank is then full at 100.
    const struct {
        int kind;
        std::size_t count;
        float speed, fuel;
    } cases[] = {{Kind::Speed, 2, 0, 0},     {Kind::Speed, 3, 35, -3}, {Kind::Speed, 5, 45, -9},
                 {Kind::Turbo, 4, 100, -12}, {Kind::Turn, 4, 20, -6},  {Kind::Fuel, 4, 0, 30},
                 {Kind::Fuel, 9, 0, 50}};
    for (const auto& [kind, count, speed, fuel] : cases) {
        enter(2);
        me().addOil(-50);
        link(kind, count);
        EXPECT_FLOAT_EQ(me().getSpeed(), speed) << count << " of kind " << kind;
        EXPECT_FLOAT_EQ(me().getOil(), 50 + fuel) << count << " of kind " << kind;
    }
}

TEST_F(Racers, AnEmptyTankAndTheTopSpeedEachCutAGain) {
    me().addOil(-1000);
    link(Kind::Speed, 4);
    EXPECT_FLOAT_EQ(me().getSpeed(), 20);
    EXPECT_FLOAT_EQ(me().getOil(), 0);

    // Refuelling keeps the empty tank, which halved the 40 above, out of the second case: from 220
    // the same four pieces add only 4.
    link(Kind::Fuel, 3);
    me().addSpeed(200);
    link(Kind::Speed, 4);
    EXPECT_FLOAT_EQ(me().getSpeed(), 224);
}

TEST_F(Racers, ABonusDrivesForFiveSecondsOfWhichEffectsTakeNone) {
    link(Kind::Speed, 4);
    // During an effect the car moves and the race clock runs, but the bonus, the combo and the
    // round stand still. At 40 the car covers 4 a second, so 3 seconds of effect and 5 of bonus
    // make 4 * 8; the last 2 seconds add nothing.
    PlaySetting::isLaunchEffect = true;
    run(3);
    PlaySetting::isLaunchEffect = false;
    EXPECT_EQ(me().getCombo(), 1);
    EXPECT_FLOAT_EQ(me().getCurrentRoundTime(), 0);

    run(7);
    EXPECT_FLOAT_EQ(me().getSpeed(), 0);
    EXPECT_FLOAT_EQ(me().getMoveDistance(), 4 * 8);
    EXPECT_FLOAT_EQ(me().getRunTime(), 10);
}

TEST_F(Racers, TenLinksInARowEarnABomb) {
    link(Kind::Turn, 3);
    // Three seconds without a link let the combo lapse, so the loop counts from 1. Its own pauses
    // of 2 seconds are short enough to keep it.
    run(3);
    for (int i = 1; i <= 10; ++i) {
        link(Kind::Turn, 3);
        EXPECT_EQ(me().getCombo(), i % 10);
        run(2);
    }
    EXPECT_EQ(me().getGenerateBombDonutCount(), 1);
    // Of the eleven links, eight leave the count between 2 and 9.
    EXPECT_EQ(std::count(combos.begin(), combos.end(), true), 8);
}

TEST_F(Racers, PowerUpsActForTheirTime) {
    for (const int index : {1, 2})
        rival(index).getAI().createAIRunTable(1000, 50, 50);
    race.update(0);
    for (const int kind : {Kind::Lightning, Kind::Shield, Kind::IcePop, Kind::Bomb})
        me().addPropsValueEffectOfDonut(kind);
    link(Kind::Speed, 4);
    EXPECT_FLOAT_EQ(me().getOil(), 100);

    run(4);
    // The player drives at 42 instead of 40, and the rivals at 45 instead of their steady 50.
    EXPECT_NEAR(me().getMoveDistance(), 4.2F * 4, 0.01);
    for (const int index : {1, 2})
        EXPECT_NEAR(rival(index).getMoveDistance(), 4.5F * 4, 0.01);
    run(6);
    EXPECT_FLOAT_EQ(me().getSpeed(), 42) << "the shield holds the bonus";
    EXPECT_FLOAT_EQ(rival().getPropEffectValue(PropsValueSystem::Slow), 0);
    // After 16 seconds no power-up is left: the link gives its plain 40 and burns 2 * 3 again.
    run(6);
    link(Kind::Speed, 4);
    EXPECT_FLOAT_EQ(me().getSpeed(), 40);
    EXPECT_FLOAT_EQ(me().getOil(), 94);
}

TEST_F(Racers, EveryPropThatWasBroughtTurnsUpAsOftenAsItsRowSays) {
    // The repeated 15 must not double its draws, and 99 must not turn up at all.
    for (const int kind : {15, 11, 15, 99})
        PlaySetting::addMyUseToolIDs(kind);
    enter(2);
    std::map<int, int> drawn;
    // Each draw has to be taken off the stock, or the loop would not reach the -1 that ends it.
    for (int kind = me().getRandUseTool(); kind != -1; kind = me().getRandUseTool()) {
        ++drawn[kind];
        me().addUseTool(kind, -1);
    }
    const std::map<int, int> expected{{11, store().getSpecialInfo(11)->appearNum},
                                      {15, store().getSpecialInfo(15)->appearNum}};
    EXPECT_EQ(drawn, expected);
}

TEST_F(Racers, ThoseShortOfTheGoalAreGivenALongerTime) {
    race.setLapLength(20);
    me().addSpeed(40);
    rival().addSpeed(20);
    run(5);
    ASSERT_EQ(me().getMoveDistance(), 20);
    EXPECT_TRUE(race.isFinishRacing());

    race.finishAllRacing();
    // A second call must leave the times as the first has set them.
    race.finishAllRacing();
    EXPECT_FLOAT_EQ(me().getRunTime(), 5) << "exactly on the line";
    EXPECT_FLOAT_EQ(rival().getRunTime(), 12);
    EXPECT_FLOAT_EQ(rival(2).getRunTime(), 3599);
    EXPECT_EQ(race.getMyRanking(), 0);
    EXPECT_EQ(race.getPlayRanking(&rival(2)), 2);
}

TEST_F(Racers, ATieIsAWin) {
    race.setLapLength(10);
    // Steps of 0.25 and 0.25625 both reach 10 in the fortieth step, so the slightly faster rival
    // finishes together with the player.
    me().addSpeed(40);
    rival().addSpeed(41);
    run(3);
    race.finishAllRacing();
    EXPECT_EQ(race.getMyRanking(), 0);
}

TEST_F(Racers, RoundsStartWithTheSecondRowAndGoRound) {
    const PointInfo& stage = *store().getPointInfo(1);
    ASSERT_EQ(stage.getRoundCount(), 3);
    for (const int row : {1, 2, 3})
        roundRow(row).second = static_cast<float>(4 * row);
    for (const int row : {2, 3, 1, 2}) {
        EXPECT_EQ(me().getRoundConditionAtIndex(0), stage.getRoundConditionType(row).front());
        EXPECT_EQ(me().getRoundAllTime(), 4 * row);
        run(me().getRoundAllTime() + 0.2F);
    }
    EXPECT_EQ(missedRounds, 4);
    EXPECT_TRUE(thrown.empty());
}

TEST_F(Racers, AGoalPaysOnceAndThrowsItsPiece) {
    ASSERT_EQ(me().getRoundConditionAtIndex(0), GameCondition::SpeedPieces);
    const int target = me().getRoundFieldTaget(GameCondition::SpeedPieces, 0);
    float speed = 0;
    float fuel = 0;
    me().computeForMultiType(speed, fuel, {{Kind::Speed, target}, {Kind::Turbo, 2}});
    run(1);
    // The bonus is worked out from the goal's pieces like a turbo gain, but without taking off
    // two, and is then raised by half.
    const float bonus = (30 + static_cast<float>(target) * 10) * 2 * 1.5F;
    EXPECT_EQ(bonuses, std::vector{bonus});
    EXPECT_EQ(thrown, std::vector<int>{Kind::Bear});
    EXPECT_FLOAT_EQ(me().getSpeed(), speed + bonus);

    run(1.5F);
    EXPECT_NE(me().getRoundConditionAtIndex(0), GameCondition::SpeedPieces);
    EXPECT_EQ(bonuses.size(), 1U);
}

TEST_F(Racers, OfSeveralGoalsEachThrowsItsPieceButOnlyTheLastPays) {
    // The speed goal is met first, yet no piece is thrown until the fuel goal is met as well. The
    // single bonus then counts the 4 pieces of the fuel goal, not the 10: (30 + 40) * 2 * 1.5 =
    // 210.
    roundRow(2).conditionType = {GameCondition::FuelPieces, GameCondition::SpeedPieces};
    roundRow(2).conditionValue = {4, 10};
    enter(2);
    link(Kind::Speed, 10);
    run(1);
    EXPECT_TRUE(thrown.empty());
    link(Kind::Fuel, 4);
    run(1);
    EXPECT_EQ(thrown, (std::vector<int>{Kind::Bear, Kind::Cross}));
    EXPECT_EQ(bonuses, std::vector{(30 + 4 * 10) * 2 * 1.5F});
}

TEST(RoundGoals, TakeTheirValuesInTurn) {
    // 999 is passed over without using up a value, so 203 takes the 1, and 202 takes 9, 5 and 7.
    // 202 comes first in the set although it was read last.
    ConditionSet goals = GameCondition::createByReadData({999, 203, 202}, {1, 9, 5, 7});
    EXPECT_EQ(goals.getConditionAtIndex(0), 202);
    EXPECT_EQ(goals.getConditionAtIndex(2), -1);
    EXPECT_EQ(goals.getFieldTarget(202, 2), 7);
    EXPECT_EQ(goals.getFieldTarget(203, 1), -1);

    goals.addFieldValue(203, 0, 10);
    goals.setFieldValue(202, 0, 5);
    goals.setFieldValue(202, 1, 6);
    goals.setFieldValue(202, 2, 8);
    EXPECT_FALSE(goals.isAccomplish());
    // Going down from 6 to 5 meets this field, whose target is 5, so a higher value is not always
    // a better one.
    goals.setFieldValue(202, 1, 5);
    EXPECT_TRUE(goals.isAccomplish());

    // 203 takes the 4, and the one value left cannot fill the three fields of 202.
    EXPECT_EQ(GameCondition::createByReadData({203, 202, 204}, {4, 5}).getCondtionCount(), 1)
        << "too few values";
}

TEST(RivalSpeeds, StayWithinTheBoundsAndAverageTheirMiddle) {
    // The entry counts fit the length divided by five times the middle speed, cut to a whole
    // number and held between 1 and 30: 1000 / (5 * 22.5) = 8.9 gives 8. A middle speed of 0 must
    // still give one entry.
    const struct {
        float length, minimum, maximum;
        std::size_t entries;
    } cases[] = {
        {1000, 15, 30, 8}, {400, 200, 220, 1}, {1e6F, 1, 300, 30}, {1000, 20, 20, 10}, {400, 0, 0, 1}};
    for (const auto& [length, minimum, maximum, entries] : cases) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            NewAI rival;
            rival.createAIRunTable(length, minimum, maximum);
            const std::vector<float>& table = rival.getTable();
            ASSERT_EQ(table.size(), entries);
            ASSERT_GE(std::ranges::min(table), minimum);
            ASSERT_LE(std::ranges::max(table), maximum);
            ASSERT_NEAR(std::accumulate(table.begin(), table.end(), 0.0F) / entries, (minimum + maximum) / 2,
                        0.01);
            // The first entry is already in use, so the next is the second, or the same one again
            // in a table of one.
            ASSERT_EQ(rival.getNextRunTable(), table[1 % entries]);
        }
    }
}

TEST_F(Racers, AnEventRivalCoversAsMuchInASecondAsItsOwnerDid) {
    PlaySetting::GameRaceType = PlaySetting::EventRace;
    const PointInfo& stage = *store().getPointInfo(9);
    BattlePlayerData record;
    EXPECT_EQ(NewAI::boundsFor(record, stage).maximum, store().getPointInfo(1)->aiMaxSpeed);

    // A record of 9 a second has to make the rival cover 360 in 40 seconds.
    record.statistics.emplace().addData(9);
    const auto [slowest, fastest] = NewAI::boundsFor(record, stage);
    rival().getAI().createAIRunTable(400, slowest, fastest);
    run(40);
    EXPECT_NEAR(rival().getMoveDistance(), 9 * 40, 1);

    // The new statistics replace the earlier ones. Even a record this slow must leave a lower
    // bound above 0 at each attempt.
    record.statistics.emplace().addData(1.01F);
    for (int i = 0; i < 50; ++i)
        ASSERT_GT(NewAI::boundsFor(record, stage).minimum, 0);
}

TEST(RaceResult, StarsFollowTheRunTime) {
    // Both time limits still belong to the better result, and a lost race earns no star however
    // short it was.
    const struct {
        bool isWon;
        float seconds;
        int stars;
    } cases[] = {{true, 60, 3}, {true, 60.1F, 2}, {true, 120, 2}, {true, 120.5F, 1}, {false, 30, 0}};
    for (const auto& [isWon, seconds, stars] : cases)
        EXPECT_EQ(GameResultData::starsFor(isWon, seconds), stars);
}

}  // namespace
