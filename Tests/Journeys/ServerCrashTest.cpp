// The server dies and comes back. The player must get the box, and lose nothing that the server has saved.
#include <set>

#include "Game/GameScene/GameScene.h"
#include "Screens/Props/PropsScene.h"
#include "Server/Connection/ResetConnect.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Journeys/Installation.h"

namespace {

TEST(ServerCrash, BeforeEveryReplyOfTheMainRoad) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        sitting.playUntilMap();
        sitting.reconnects = true;
        // Once for each kind of request of each scene, those on the way back in included.
        std::set<std::pair<int, int>> crashes;
        sitting.local.crashWhen(
            [&](int type) { return crashes.emplace(GotoScene::gNowSceneTag, type).second; });
        for (int races = 0; races < 2; ++races) {
            sitting.winRace();
            sitting.expectBalancesOnMap();
        }
        sitting.local.crashWhen({});
        EXPECT_GE(crashes.size(), 10U);
        EXPECT_EQ(sitting.reconnections, std::ssize(crashes));
        EXPECT_GE(sitting.player().pointID, 3);
    });
}

TEST(ServerCrash, BeforeTheRequestsOfTheMainRoadAreRead) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        const auto crashAtNextRequest = [&] {
            sitting.local.hold();
            sitting.playUntil([] { return !PowerClientClass::share()->bRecResponseOK(); }, "a request");
            sitting.local.restart();
            sitting.local.hold(false);
            sitting.playUntil([] { return Sitting::find<ResetConnect>() != nullptr; }, "the box", 10);
            sitting.playUntil([] { return !Sitting::find<ResetConnect>(); }, "the reconnection", 10);
        };
        const auto reach = [&](const std::function<bool()>& isThere) {
            sitting.playUntil(isThere, "the next place");
            sitting.local.settle();
        };
        sitting.reconnects = true;

        sitting.playUntilMap();
        crashAtNextRequest();  // the lobby's
        reach([] { return Sitting::find<PropsScene>(); });
        crashAtNextRequest();  // the key
        reach([] { return Sitting::find<GameScene>(); });
        crashAtNextRequest();  // the result
        EXPECT_EQ(sitting.player().pointID, 1);
        sitting.winRace();
        crashAtNextRequest();  // the map's
        sitting.expectBalancesOnMap();

        EXPECT_EQ(sitting.reconnections, 4);
        EXPECT_EQ(sitting.player().pointID, 2);
        EXPECT_EQ(sitting.local.player().playCount, 1);
    });
}

}  // namespace
