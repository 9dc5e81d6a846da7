/*
 * Checks what the player sees when the connection fails and where each button leads. The fixture
 * opens the world map and then the garage, so there is a scene to go back to. Tests break the
 * connection with a request pending, or have the server refuse the account, then play frames until
 * the box appears and tap one of its buttons.
 */
#include "DataBase/Language/LanguageTextReader.h"
#include "FrontEnd/Login/LoginScene.h"
#include "Server/Connection/ResetConnect.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Messages/PlayerMessages.h"
#include "Tests/Support/Game/GameTest.h"
#include "ZQLib/Net/ZQNetDelegates.h"

namespace {

constexpr int kConnectionFailed = 2;
constexpr int kLoginFailed = 11;

class Watchdog : public support::GameTest {
protected:
    Watchdog() {
        standIn({GotoScene::Title, GotoScene::WorldMap, GotoScene::Garage});
        open(GotoScene::WorldMap);
        open(GotoScene::Garage);
        server();
        TimeoutHandle::startListen(nullptr);
    }

    void sendARequest() {
        PlayerServerClass::singleton()->send_getDayLoginData();
        // Waiting for the request to arrive makes sure that the server hangs up on a client still
        // expecting an answer.
        server().receive<GM_DayLogin>();
    }

    void dropTheConnection() {
        // The log may already hold such lines, so the wait is for one more than before.
        const int failures = timesLogged("Connect Error!");
        sendARequest();
        server().hangUp();
        server().runUntil([&] { return timesLogged("Connect Error!") > failures; });
    }

    static bool showsMessage(int id) { return showsText(LanguageTextReader::share()->getConnectMsg(id)); }
};

TEST_F(Watchdog, ReconnectingShowsTipsFetchesThePlayerAndGoesBack) {
    // Set so that the failure can be seen to clear it.
    store().isTurnEggOpen = true;
    dropTheConnection();
    play();
    EXPECT_TRUE(showsMessage(kConnectionFailed));
    EXPECT_FALSE(store().isTurnEggOpen);

    tap("connection");
    const auto request = server().receive<GM_InitData>();
    EXPECT_EQ(request->nickname, player().nickname);
    waitFor<ResetConnect>();
    // The reconnect scene leaves the current scene tag as it was.
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Garage);
    savePicture("reconnect");
    for (int round = 0; round < 20; ++round) {
        const std::string tip = text("txt");
        EXPECT_NE(tip, "");
        // Each tip has to give way to a different one within its time, with 0.1 seconds to spare;
        // the same tip twice running would fail.
        EXPECT_TRUE(stepUntil([&] { return text("txt") != tip; }, ResetConnect::kTipSeconds + 0.1));
    }

    request->isRequest = false;
    request->playerData = support::samplePlayer();
    request->playerData.cookie = 77;
    server().reply(*request);
    waitForScene(GotoScene::WorldMap);
    EXPECT_EQ(player().cookie, 77);
}

TEST_F(Watchdog, TheReconnectSceneCopesWithoutTips) {
    // With no texts loaded, two tip periods pass and the label simply stays empty.
    LanguageTextReader::share()->clearAll();
    engine::Director::shared().replaceScene(ResetConnect::scene());
    play(2 * ResetConnect::kTipSeconds);
    EXPECT_EQ(text("txt"), "");
}

TEST_F(Watchdog, ASecondFailureSoonAfterWaitsForItsBox) {
    dropTheConnection();
    tap("sign_in");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Title);

    // Raised directly through the delegate, soon after the first box. The second box is not there
    // after 4.5 seconds but is after 5.5, and once tapped it does not return in the next 6.
    TimeoutHandle::getTimeoutDelg()->cltDelg_actoinWhenConnectTimeout();
    play(4.5);
    EXPECT_FALSE(shows("sign_in"));
    play(1);
    tap("sign_in");
    play(6);
    EXPECT_FALSE(shows("sign_in"));
}

TEST_F(Watchdog, AtTheLoginTheOnlyWayIsToTheTitle) {
    TimeoutHandle::isInLoginScene = true;
    dropTheConnection();
    play();
    // The button for reconnecting is not offered during login.
    EXPECT_FALSE(shows("connection"));
    tap("yes");
    waitForScene(GotoScene::Title);
}

TEST_F(Watchdog, AccountErrorsAreReportedOnceAndLeadToTheTitle) {
    // Set beforehand so that the last check can see the error clear it.
    LoginScene::IsLoginOK = true;
    sendARequest();
    zqLib::PacketClass::AuthenticationPacket refusal;
    refusal.result = zqLib::PacketClass::AuthenticationPacket::Result::AccountError;
    server().reply(refusal);
    // The second refusal must not add another box, so no "yes" is left after one tap.
    server().reply(refusal);
    play();
    EXPECT_TRUE(showsMessage(kLoginFailed));
    tap("yes");
    waitForScene(GotoScene::Title);
    EXPECT_FALSE(shows("yes"));
    EXPECT_FALSE(LoginScene::IsLoginOK) << "the player has to be able to log in anew";
}

}  // namespace
