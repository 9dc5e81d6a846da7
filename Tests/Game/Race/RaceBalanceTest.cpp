// Whole races, played by touch. When one of these fails after a change to Content/tables, the balance has
// moved.

#include "Tests/Game/Race/RaceTest.h"

namespace {

class RaceBalance : public RaceTest {
protected:
    static constexpr Driver kOrdinary{.secondsPerMove = 1.5, .linkLength = 4};
    static constexpr Driver kExpert{.secondsPerMove = 1.0, .linkLength = 5, .isSkilled = true};

    // Ranking 0 is first place. The run time goes into the test report, so a drift in balance can
    // be read there before a test fails.
    bool wins(int stage, const Driver& driver, long seed = 1) {
        startRace(stage, seed);
        drive(driver);
        RecordProperty("run_milliseconds", static_cast<int>(me().getRunMilliseconds()));
        return racers().getMyRanking() == 0;
    }

    // Call it before wins(), so that the race opens with these parts.
    static void equip(int level, int part) {
        player().lv = level;
        player().carTireID = player().carBodyID = player().carHeadID = part;
    }
};

class FirstStage : public RaceBalance, public ::testing::WithParamInterface<long> {};

TEST_P(FirstStage, FallsToAnOrdinaryPlayerInAboutAMinute) {
    EXPECT_TRUE(wins(1, kOrdinary, GetParam()));
    // Allows 45 to 75 seconds.
    EXPECT_NEAR(me().getRunTime(), 60, 15);
}

// The end of the range is left out, so the seeds are 1 to 10; the L makes them long, as the
// parameter type asks.
INSTANTIATE_TEST_SUITE_P(RaceBalance, FirstStage, ::testing::Range(1L, 11L));

TEST_F(RaceBalance, AnIdlePlayerLoses) {
    startRace();
    // Nobody drives, so the race runs until a rival finishes, which takes longer than a usual
    // wait.
    waitForState("FW_FINISH", 100);
    EXPECT_FALSE(race->getResult().isWin);
    EXPECT_EQ(me().getMoveDistance(), 0);
}

TEST_F(RaceBalance, TheLastStageNeedsBetterParts) {
    equip(12, 1);
    EXPECT_FALSE(wins(store().getEndPointID(), kExpert));
}

TEST_F(RaceBalance, TheLastStageNeedsFasterPlay) {
    // Same level and parts as in the won race below; the driver alone differs.
    equip(12, 13);
    EXPECT_FALSE(wins(store().getEndPointID(), kOrdinary));
}

TEST_F(RaceBalance, TheLastStageCanBeWonWithBoth) {
    equip(12, 13);
    EXPECT_TRUE(wins(store().getEndPointID(), kExpert));
}

}  // namespace
