#include "DataBase/Tutorial/GameTutorial.h"
#include "Tests/Journeys/Installation.h"

namespace {

constexpr int kLevelForEvents = 4;

TEST(Tutorial, ANewPlayerFinishesItAndKeepsWhatItPaid) {
    Installation game;
    game.play([](Sitting& sitting) {
        sitting.playThroughTutorial();
        sitting.finishTutorial();
        sitting.expectBalancesOnMap();
    });
    game.play([](Sitting& sitting) {
        EXPECT_EQ(sitting.tutorialStep(), GameTutorial::kEndStep);
        sitting.expectBalancesOnMap();
    });
}

/// Steps in the order in which they are played.
class QuittingAfterEachOf : public testing::TestWithParam<std::vector<int>> {};

TEST_P(QuittingAfterEachOf, LeavesATutorialThatCanBeFinished) {
    Installation game;
    for (const int step : GetParam()) {
        game.play([step](Sitting& sitting) {
            sitting.playUntilPast(step);
            // Spares the races between the slot machine and the first event.
            sitting.local.edit([](auto& player) { player.level = kLevelForEvents; });
        });
    }
    game.play([](Sitting& sitting) {
        sitting.finishTutorial();
        sitting.expectBalancesOnMap();
        EXPECT_EQ(sitting.player().carTireID, 2);
    });
}

INSTANTIATE_TEST_SUITE_P(Tutorial, QuittingAfterEachOf,
                         testing::Values(std::vector{40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                         std::vector{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
                                         std::vector{26, 27, 41, 28, 29, 30, 31, 32, 42, 43, 44, 45},
                                         std::vector{46, 47, 48, 49, 50, 51, 33, 34, 35, 36, 37, 38}));

}  // namespace
