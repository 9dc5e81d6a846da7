/*
 * Switches scenes through GotoScene, with sample screens in place of most of them and a lobby that
 * waits for replies in place of the country map. A switch to the lobby builds it off screen, sends
 * its requests and polls it until both are answered, and then shows it. The tests also follow the
 * record of scenes to go back to and the static values handed from one scene to the next.
 */
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Tests/Toolkit/SampleScreen.h"

namespace {

/// A menu that is shown once two requests have been answered.
class Lobby : public SampleScreen, public PlayerServerHandleDelegate {
public:
    void initPrexSendPackage() override {
        PlayerServerClass::singleton()->setDelegate(this);
        for (int i = 0; i < awaited; ++i)
            PlayerServerClass::singleton()->send_updateAct(GM_updateAct::kAskState, 0, 0, 0, 0);
    }
    void rec_GetplayerAct(int /*kind*/, int /*keys*/, int /*pmoney*/, int /*seconds*/) override { --awaited; }
    bool isPrexSendPackageOK() override { return awaited <= 0; }
    void finishPrexSendPackage() override { ++finishes; }

    int awaited = 2;
    int finishes = 0;
};

class SceneSwitch : public SampleScreenTest {
protected:
    SceneSwitch() {
        standIn({GotoScene::Title, GotoScene::Garage, GotoScene::PointLobby, GotoScene::EventLobby});
        // The fixture holds the lobby weakly, so a test can tell when the scene has been released.
        GotoScene::setMaker(GotoScene::CountryMap, [this] { return (lobby = engine::make<Lobby>()).get(); });
    }

    void answerOne() {
        // Sends the request itself back, marked as a reply, and then plays on so that the delegate
        // gets it.
        const auto message = server().receive<GM_updateAct>();
        message->isRequest = false;
        server().reply(*message);
        play();
    }

    engine::WeakRef<Lobby> lobby;
};

TEST_F(SceneSwitch, RecordsEachSwitchAndGoesBack) {
    // Neither going back with nothing recorded nor the id 2 starts a switch or leaves a record.
    GotoScene::gotoPrexScene();
    GotoScene::gotoScene(2);
    EXPECT_FALSE(engine::Director::shared().isSwitchingScenes());

    for (const auto id : {GotoScene::PointLobby, GotoScene::Garage, GotoScene::Garage})
        open(id);
    EXPECT_FALSE(find<SampleScreen>());
    // Each switch records the scene being left, so the second switch to the garage records the
    // garage (12) itself. Going back twice then takes off 12 and 10, which ends in the point lobby
    // with 1 left.
    EXPECT_EQ(GotoScene::gPrexSceneTagStack, (std::vector{1, 10, 12}));
    GotoScene::gotoPrexScene();
    GotoScene::gotoPrexScene();
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(GotoScene::gPrexSceneTagStack, std::vector{1});
}

TEST_F(SceneSwitch, KeepsHandOverValuesOnlyForTheirLobbies) {
    // Only 9 keeps all three values, and 10 keeps the tool flag. For the others the flag is
    // cleared and both event values return to -1.
    const struct {
        int id;
        bool showsTool;
        int eventValues;
    } cases[] = {{9, true, 11}, {10, true, -1}, {12, false, -1}, {2, false, -1}};
    GotoScene::prePVPRaceID = 4;
    for (const auto& [id, showsTool, eventValues] : cases) {
        GotoScene::isDirectShowTool = true;
        GotoScene::PVPError = GotoScene::DefualtPVPType = 11;
        GotoScene::gotoScene(id);
        EXPECT_EQ(GotoScene::isDirectShowTool, showsTool) << id;
        EXPECT_EQ(GotoScene::PVPError, eventValues) << id;
        EXPECT_EQ(GotoScene::DefualtPVPType, eventValues) << id;
    }
    EXPECT_EQ(GotoScene::prePVPRaceID, 4);
}

TEST_F(SceneSwitch, AnOffScreenSceneAppearsOnlyAfterItsLastReply) {
    server();
    GotoScene::gotoScene(GotoScene::CountryMap);
    answerOne();
    EXPECT_FALSE(find<Lobby>());
    EXPECT_FALSE(reaches("left"));

    answerOne();
    ASSERT_TRUE(find<Lobby>());
    EXPECT_EQ(lobby->finishes, 1);
    EXPECT_FALSE(GotoScene::gPrexSendLoadScene);
    screen = lobby.get();
    EXPECT_TRUE(reaches("left"));
}

TEST_F(SceneSwitch, AnOffScreenSceneThatIsOvertakenEndsWithItsPoll) {
    answer<GM_updateAct>();
    GotoScene::gotoScene(GotoScene::CountryMap);
    const engine::WeakRef<Lobby> overtaken = lobby;
    GotoScene::gotoScene(GotoScene::CountryMap);
    EXPECT_EQ(waitFor<Lobby>(), lobby.get());
    EXPECT_FALSE(overtaken);
}

TEST_F(SceneSwitch, AReplyToTheSceneThatWasLeftReachesNobody) {
    server();
    auto* left = show(engine::make<Lobby>());
    // Keeps the scene alive after it was left, so that its counter can still be read below.
    const engine::Ref<Lobby> kept(left);
    left->initPrexSendPackage();
    open(GotoScene::Garage);
    answerOne();
    EXPECT_EQ(kept->awaited, 2);
}

}  // namespace
