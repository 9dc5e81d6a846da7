#include <map>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Tests/Journeys/Installation.h"
#include "Tests/Support/Game/OnScreen.h"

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

TEST(Tutorial, EveryHandPointsAtWhatItsStepAsksThePlayerToPress) {
    // By step, in the order of play; a step that points at one of several parts names the first. The props
    // store begins its lesson at once, so the way there from a result (step 26) is seen only when a lesson is
    // taken up again: Results/FirstResult.TheTutorialLeadsOnToThePropsStore.
    const std::map<int, std::string> targets = {
        {15, "point1"},  {17, "btn_car"},   {18, "btn_shop"}, {20, "General"},   {21, "ok"},
        {22, "item2"},   {25, "btn_start"}, {27, "item1"},    {41, "btn_start"}, {29, "world_button"},
        {32, "close"},   {43, "Mission"},   {47, "rod"},      {49, "advanced"},  {51, "no_slot"},
        {33, "gopoint"}, {35, "btn_start"}, {36, "yes"},      {39, "close"}};
    Installation game;
    game.play([&](Sitting& sitting) {
        std::map<int, bool> hits;  // the last look at each step's hand
        sitting.onPointingHand = [&](int step) {
            const auto target = targets.find(step);
            hits[step] = target != targets.end() && support::handPointsAt(target->second);
        };
        sitting.playThroughTutorial();
        for (const auto& [step, part] : targets)
            EXPECT_TRUE(hits.contains(step)) << "step " << step << " showed no hand";
        for (const auto& [step, hit] : hits)
            EXPECT_TRUE(hit) << "the hand of step " << step << " points beside " << targets.at(step);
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
