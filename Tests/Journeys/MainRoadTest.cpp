// From the map through a race and back, with every real screen on the way.
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/Results/RaceClock.h"
#include "Server/Records/PlayerRaceData.h"
#include "Tests/Journeys/Installation.h"

namespace {

// One journey in two sittings over the same installation: it wins stages 7, 8 and 9, the last of
// them in the next country, then starts the game again, so that what the second sitting shows must
// come from what was saved.
TEST(MainRoad, WinsLeadFromStageToStageAndIntoTheNextCountryAndOutlastARestart) {
    Installation game;
    game.skipToStage(7);
    game.play([](Sitting& sitting) {
        sitting.playUntil([] { return Sitting::find<PropsScene>() != nullptr; }, "the props store");
        // Read before the prop is tapped, as the price check below needs the balance from before
        // the purchase.
        const int stars = sitting.player().cookie;
        sitting.tap("item1");
        sitting.winRace();
        // Taken while the race scene is still there; the steps below leave it for the map.
        const GameResultData result = sitting.find<GameScene>()->getResult();
        const localserver::Player saved = sitting.local.player();
        // With 1000 stars before and 200 won, a free prop would leave 1200, which is not less than
        // 1200, so the strict comparison fails.
        EXPECT_LT(saved.stars, stars + result.money) << "the prop was free";
        EXPECT_NEAR(saved.records[0].at(7).bestMilliseconds, result.bestTime, 1);
        EXPECT_EQ(saved.records[0].at(7).stars, result.stars);

        sitting.playUntil(
            [] {
                // The search gives null while another scene is up, so the map is tested before it
                // is asked about its flight.
                const auto* map = Sitting::find<CountryMapScene>();
                return map && map->isFlying();
            },
            "the flight");
        sitting.expectBalancesOnMap();
        EXPECT_TRUE(sitting.shows("point7/star3"));

        // This race is stage 8; winning it brings the change of country, with stage 9 selected.
        sitting.winRace();
        sitting.playUntil([] { return Sitting::find<NextCoutryScene>() != nullptr; },
                          "the change of country");
        sitting.expectBalancesOnMap();
        EXPECT_EQ(sitting.find<CountryMapScene>()->getPointItem(9)->getSelect(),
                  CountryMapScene::PointItem::SelectType::Selected);
        sitting.winRace();
    });
    game.play([](Sitting& sitting) {
        sitting.expectBalancesOnMap();
        EXPECT_EQ(sitting.player().pointID, 10);
        // Points are named afresh in each country: stage 9 is the first of its own, hence point1.
        EXPECT_TRUE(sitting.shows("point1/star3"));
        EXPECT_EQ(sitting.store().getPointPlayerRaceDatas(9)->datas.back()->recordTime,
                  sitting.local.player().records[0].at(9).bestMilliseconds);
    });
}

TEST(MainRoad, AnEquippedPartChangesTheNextRaceAndThoseAfterARestart) {
    static constexpr int kBetterTire = 3;
    // Checks the tire and also returns the acceleration, so that the first sitting can compare it
    // with the starter's.
    const auto expectBetterTire = [](Sitting& sitting) {
        const Player& racer = *sitting.find<GameScene>()->getMe();
        EXPECT_EQ(racer.getCarTireID(), kBetterTire);
        return racer.getCarMaxAcc();
    };
    Installation game;
    game.skipToStage(1, [](auto& player) {
        player.level = 10;  // so that no new level changes the car
        // Owned but not put on, so the first race still gives the starter's figure.
        player.parts[GameDefine::ItemTire][kBetterTire] = 1;
    });
    game.play([&](Sitting& sitting) {
        sitting.winRace();
        const float withStarter = sitting.find<GameScene>()->getMe()->getCarMaxAcc();
        sitting.playUntilMap();
        sitting.tap("btn_car");
        sitting.waitFor("cell0");
        // The 3 in this name is kBetterTire; the two must change together.
        sitting.tap("cell0/item3");
        sitting.winRace();
        EXPECT_GT(expectBetterTire(sitting), withStarter);
    });
    game.play([&](Sitting& sitting) {
        sitting.winRace();
        expectBetterTire(sitting);
    });
}

/// By the first of the stages that one test races. A missing file, part or text fails any test.
class EveryStage : public testing::TestWithParam<int> {};
// Both the number of races in a test and the step between tests, so no stage is skipped or raced
// twice.
constexpr int kStagesPerTest = 4;

TEST_P(EveryStage, CanBeRacedFromItsMap) {
    const int first = GetParam();
    Installation game;
    game.skipToStage(first);
    game.play([first](Sitting& sitting) {
        sitting.secondsBeforeRush = 40;  // well before any rival is home
        sitting.drawEvery(900);
        for (int stage = first; stage < first + kStagesPerTest; ++stage) {
            sitting.winRace();
            // Nothing here picks the stage, so this shows that each win led to the next one.
            EXPECT_EQ(PlaySetting::GameDataInfoID, stage);
        }
        sitting.expectBalancesOnMap();
        EXPECT_EQ(sitting.player().pointID, first + kStagesPerTest);
    });
}

// The end is exclusive: tests start at 1, 5, 9, 13, 17 and 21, and the last races 21 to 24.
INSTANTIATE_TEST_SUITE_P(MainRoad, EveryStage, testing::Range(1, 25, kStagesPerTest));

}  // namespace
