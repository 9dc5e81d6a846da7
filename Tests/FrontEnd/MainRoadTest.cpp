// From the map through a race and back, with every real screen on the way.
#include "FrontEnd/Maps/MapPointItem.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/Results/ResultPopup.h"
#include "Tests/FrontEnd/MapTest.h"

namespace {

class MainRoad : public MapTest {
protected:
    // Plays one stage from its point on the map to the tap on the result's map button. It doesn't
    // wait for what comes after that tap, since this differs: a flight on the same map after stage
    // 7, the next country after stage 8. The caller has to wait for the right scene.
    void winStage(const std::string& point) {
        tap(point + "/point_num");
        waitForScene(GotoScene::PointLobby);
        local.settle();
        tap("btn_start");
        waitFor<PropsScene>();
        tap("btn_start");

        auto* race = waitFor<GameScene>();
        play(0.5);
        if (shows("close")) tap("close");
        waitUntil([race] { return race->getCurrentState().getName() == "FW_PLAY"; });
        play(1.2);
        PlayerManager& racers = *race->getPlayerManager();
        // The push grows with the race length, so a longer stage is still finished within the
        // waits below.
        racers.getMe()->addSpeed(racers.getRaceLength() * Player::kSpeedPerDistance);

        lastResult = waitFor<ResultPopup>()->getResult();
        // Popups may lie over the result in unknown number, so one is closed every three seconds
        // until the map button shows.
        for (play(8); !shows("btn_gomap"); play(3))
            tap("close");
        tap("btn_gomap");
    }

    // Overwritten by each win, so after two stages it holds the result of stage 8.
    GameResultData lastResult;
};

TEST_F(MainRoad, WinsLeadFromStageToStageAndIntoTheNextCountry) {
    reach(7);
    // A mission that these races cannot finish, so that no slot machine comes between.
    give([](auto& player) { player.today.missionID = 402; });
    openMap();

    winStage("point7");
    const auto* map = waitFor<CountryMapScene>();
    EXPECT_TRUE(map->isFlying());
    waitUntil([map] { return !map->isFlying(); });
    EXPECT_TRUE(shows("point7/star3"));

    winStage("point8");
    waitFor<NextCoutryScene>();
    map = waitForMap();
    EXPECT_EQ(map->getPointItem(9)->getSelect(), CountryMapScene::PointItem::SelectType::Selected);

    local.restart();
    play();  // for the client to notice that its connection is gone
    openMap();
    expectBalancesMatch();
    EXPECT_EQ(player().pointID, 9);

    const auto saved = local.player().records[0][8];
    EXPECT_EQ(saved.stars, lastResult.stars);
    EXPECT_EQ(saved.bestMilliseconds, lastResult.bestTime);
    // The player now stands at stage 9 in the next country, so the first country has to be chosen
    // again to see point 8.
    PlaySetting::GameCountryID = 1;
    openMap();
    EXPECT_TRUE(shows("point8/star" + std::to_string(saved.stars)));
    EXPECT_EQ(store().getPointPlayerRaceDatas(8)->datas.at(0)->recordTime, saved.bestMilliseconds);
}

}  // namespace
