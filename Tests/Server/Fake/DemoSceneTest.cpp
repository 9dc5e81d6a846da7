/*
 * Runs the developer scenes against the fake server while its thread is at work. The demo logs in,
 * picks the stage and its rivals from the race settings and goes on to a race, which the tests
 * play to its end, leave halfway or prevent by naming an unknown stage. Answers come from another
 * thread, so the tests wait on conditions rather than count frames.
 */
#include "FrontEnd/Developer/DemoScene.h"

#include <gmock/gmock.h>

#include "FrontEnd/Developer/TestFKServerScene.h"
#include "FrontEnd/Login/LoginScene.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Tests/Server/Fake/FakeServerFixture.h"
#include "Tests/Support/Game/BoardPlayer.h"

namespace {

class DemoSceneTest : public FakeServerFixture {
protected:
    /// From the demo's first frame to the end of the race's countdown.
    GameScene& startDemo() {
        engine::Director::shared().runScene(DemoScene::scene());
        // The login is answered on the server's thread, hence await, which lets real time pass
        // between the frames.
        await([] { return GotoScene::gNowSceneTag == GotoScene::Race; });
        GameScene& race = *waitFor<GameScene>();
        step(2);
        if (shows("close")) tap("close");
        waitUntil([&] { return isIn(race, "FW_PLAY"); });
        return race;
    }

    static bool isIn(const GameScene& race, const char* state) {
        return race.getCurrentState().getName() == state;
    }
};

TEST_F(DemoSceneTest, LogsInThroughTheFakeServerAndPlaysARace) {
    GameScene& race = startDemo();
    EXPECT_EQ(player().nickname, "Player0");
    EXPECT_EQ(player().pmoney, 10000);
    EXPECT_TRUE(LoginScene::IsLoginOK);
    EXPECT_EQ(PlaySetting::GameRaceType, PlaySetting::EventRace);
    EXPECT_EQ(PlaySetting::GameBattlePlayers.size(), 2U);

    support::BoardPlayer fingers(*this);
    for (int move = 0; race.getMe()->getState() != Player::State::Finished; ++move) {
        // Bounds the race, so that one which does not finish fails the test instead of hanging it.
        ASSERT_LT(move, 600);
        fingers.playMove(4);
        play(1);
        if (move == 5) savePicture("demo_race");
    }
    await([&] { return isIn(race, "FW_RESULT"); });
    play(3);
    savePicture("demo_result");
    // Has to come before the look into the store, which is allowed only while the server's thread
    // is not running.
    FakeServerSetting::singleton()->close();
    EXPECT_TRUE(fakeStore().raceStatistics->speed);
}

TEST_F(DemoSceneTest, LeavingItsRaceStartsAnother) {
    // Weak, because the scene is freed during the test. Once this is empty, the GameScene found
    // next must be another one.
    const engine::WeakRef<GameScene> first = &startDemo();
    tap("btn_pause");
    tap("yes");
    waitUntil([&] { return !first; }, "the end of the first race");
    EXPECT_TRUE(waitFor<GameScene>());
}

TEST_F(DemoSceneTest, AStageWithoutARowAsksForNoRivals) {
    constexpr int kMissingStage = 99999;
    PlaySetting::GameDataInfoID = kMissingStage;
    expectError("The demo's stage 99999 is not in the table");
    engine::Director::shared().runScene(DemoScene::scene());
    // Waits for the login first, so that the race stays away because of the stage and not because
    // of a slow answer.
    await([] { return LoginScene::IsLoginOK; });
    play(3);
    EXPECT_NE(GotoScene::gNowSceneTag, GotoScene::Race);
    EXPECT_TRUE(PlaySetting::GameBattlePlayers.empty());
}

TEST_F(DemoSceneTest, AFailureShowsASystemBox) {
    auto* demo = engine::make<DemoScene>();
    demo->cltDelg_actionWhenDisconnect();
    demo->cltDelg_actionWhenInternetMaybeErr();
    demo->rec_InitPlayerFailed();
    ASSERT_EQ(messageBoxes().size(), 3U);
    EXPECT_NE(messageBoxes()[0], messageBoxes()[1]);
    EXPECT_NE(messageBoxes()[1], messageBoxes()[2]);
}

using FakeServerPageTest = FakeServerFixture;

TEST_F(FakeServerPageTest, ATouchFetchesTheFriendsRaces) {
    TestFKServerScene::scene();
    engine::Director::shared().runScene(TestFKServerScene::scene());
    step();
    savePicture("developer_fake_server");
    tap(engine::Point{320, 300});
    await([&] { return logged("server 傳來[GetAllFriendRaceData]新訊息"); });
}

}  // namespace
