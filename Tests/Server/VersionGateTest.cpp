/*
 * Plays the version check through real scene changes and message boxes. On the title, connect
 * gives the client's check, the test pins versions and a server state to it, and the reply leads
 * to the update scene, to a box, or to a failure. The server state carries either the address for
 * updates or the word "maintain". During play an ordinary reply with other versions brings up a
 * box that leads back to the title.
 */
#include "BuildSettings.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Toolkit/Popups/GlobalLoading.h"

namespace {

// These are the IDs under which showsMessage looks up the text expected in the box.
constexpr int kConnectionFailed = 2;
constexpr int kGameOutdated = 13;
constexpr int kDataOutdated = 14;
constexpr int kMaintenance = 15;

class VersionGate : public support::GameTest {
protected:
    VersionGate() {
        standIn({GotoScene::Title, GotoScene::Update, GotoScene::Garage});
        store().gameVersion = "1.0.0";
        store().dataVersion = "5";
        server();
        BaseServerHandle::resetAllServerHandleDelegate();  // so that many services report each check
    }

    // Two objects each keep their own note of being in the title, so both have to be set. Going on
    // to the update scene clears the timeout handler's flag, which is why tests call this again
    // before another round.
    void enterTitle() {
        open(GotoScene::Title);
        TimeoutHandle::isInTitleScene = true;
        VerErrDelegate::singleton()->setInTitle(true);
    }

    /// Connects as the title does when it is touched, and gives the version check that follows.
    zqLib::ZQPtr<GM_VerErr> connect() {
        TimeoutHandle::startListen(scene());
        // Started here so that later checks for a hidden loading cover prove that something took
        // it away.
        GlobalLoading::start();
        server().connectClient(TimeoutHandle::getTimeoutDelg());
        auto check = server().receive<GM_VerErr>();
        EXPECT_FALSE(check->needAuthenticate);
        check->isRequest = false;
        return check;
    }

    // The data version is "6" against the stored "5", which the title accepts, so the outcome
    // depends on the game version and the server state alone.
    void checkVersion(const std::string& gameVersion, const std::string& serverState) {
        const auto check = connect();
        check->pinVersions(gameVersion, "6");
        check->serverState = serverState;
        server().reply(*check);
    }

    void replyInTheGarage(const std::string& gameVersion, const std::string& dataVersion) {
        open(GotoScene::Garage);
        // Outside the title the data version counts as well.
        VerErrDelegate::singleton()->setInTitle(false);
        PlayerServerClass::singleton()->send_getDayLoginData();
        const auto reply = server().receive<GM_DayLogin>();
        reply->pinVersions(gameVersion, dataVersion);
        server().reply(*reply);
    }

    static bool showsMessage(int id) { return showsText(LanguageTextReader::share()->getConnectMsg(id)); }
};

TEST_F(VersionGate, TheTitleGoesOnOnceEvenThoughAnotherReplyIsLost) {
    enterTitle();
    const auto check = connect();
    // This request is left unanswered. It must neither hold up the title nor bring up a box after
    // the switch.
    PlayerServerClass::singleton()->send_getDayLoginData();
    check->pinVersions("1.0.0", "6");
    check->serverState = "https://updates.invalid/a";
    // Counted before the reply, so that exactly one more entry proves that the scene was switched
    // once and not repeatedly.
    const auto switchesBefore = GotoScene::gPrexSceneTagStack.size();
    server().reply(*check);

    waitForScene(GotoScene::Update);
    EXPECT_EQ(GotoScene::gPrexSceneTagStack.size(), switchesBefore + 1);
    EXPECT_EQ(store().updateAddress, "https://updates.invalid/a");
    EXPECT_FALSE(GlobalLoading::isShown() || shows("yes") || TimeoutHandle::isInTitleScene);
}

TEST_F(VersionGate, OnlyAWebAddressInAnAcceptedCheckBecomesTheUpdateAddress) {
    store().updateAddress = "http://updates.invalid/a";
    // A wrong scheme, an address without a host, one with a space and an empty text: each lets the
    // title go on, but none replaces the address set above. That is checked once, at the end of
    // the test.
    for (const char* text : {"file:///etc", "http://", "http://a b", ""}) {
        enterTitle();
        checkVersion("1.0.0", text);
        waitForScene(GotoScene::Update);
    }

    enterTitle();
    const auto check = connect();
    GM_Login other;  // its body starts like that of a version check
    // If the client took this reply for the awaited check, the account text would become the
    // update address and the title would go on.
    other.account = "http://updates.invalid/b";
    server().reply(other);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Title);

    // The address is well formed, but the game version does not match, so the check is not
    // accepted and its address is not stored.
    check->pinVersions("2.0.0", "6");
    check->serverState = "http://updates.invalid/c";
    server().reply(*check);
    EXPECT_EQ(store().updateAddress, "http://updates.invalid/a");
}

TEST_F(VersionGate, AVersionCheckThatCannotBeReadEndsTheTitlesWaitWithAFailure) {
    store().updateAddress = "http://updates.invalid/a";
    enterTitle();
    const auto check = connect();
    check->pinVersions("1.0.0", "6");
    check->serverState = "http://updates.invalid/b";
    const auto packet = encodePacket(*check);
    // Without its last byte the check cannot be decoded. The wait then has to end with the failure
    // box, and the address it carried must not be stored.
    server().replyBytes(std::span(packet).first(packet.size() - 1));

    play();
    EXPECT_TRUE(showsMessage(kConnectionFailed));
    EXPECT_FALSE(GlobalLoading::isShown());
    tap("yes");
    // Another stretch of play after the tap shows that the box stays closed.
    play();
    EXPECT_FALSE(shows("yes"));
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Title);
    EXPECT_EQ(store().updateAddress, "http://updates.invalid/a");

    // A later packet does not bring the box back, and the next readable check lets the title go on.
    PlayerServerClass::singleton()->send_getDayLoginData();
    server().reply(*server().receive<GM_DayLogin>());
    play();
    EXPECT_FALSE(shows("yes"));
    checkVersion("1.0.0", "");
    waitForScene(GotoScene::Update);
}

TEST_F(VersionGate, AnOutdatedGameStaysOnTheTitleAndOpensItsStorePage) {
    // Has to be running before the tap, because opening the store page goes through Java, where
    // waitForBrowser picks up the address.
    support::RunningJava java(*this);
    enterTitle();
    checkVersion("1.0.1", "");
    play();
    EXPECT_TRUE(showsMessage(kGameOutdated));
    tap("yes");
    EXPECT_FALSE(shows("yes") || GlobalLoading::isShown());
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Title);
    EXPECT_EQ(java.waitForBrowser(), settings::kStorePageAddress);
}

TEST_F(VersionGate, MaintenanceIsAnnouncedTwiceAndThenEnds) {
    enterTitle();
    checkVersion("1.0.0", "maintain");
    // The same box comes up again after the first tap and stays away after the second.
    for (int notice = 0; notice < 2; ++notice) {
        play();
        EXPECT_TRUE(showsMessage(kMaintenance));
        tap("yes");
    }
    EXPECT_FALSE(shows("yes"));
    // The word is a state and must not be stored as an address. The plain check that follows shows
    // that maintenance leaves no lasting block.
    EXPECT_NE(store().updateAddress, "maintain");

    checkVersion("1.0.0", "");
    waitForScene(GotoScene::Update);
}

TEST_F(VersionGate, AMismatchDuringPlayLeadsToTheTitle) {
    const struct {
        const char* game;
        const char* data;
        int message;
    } cases[] = {{"1.0.0", "6", kDataOutdated}, {"1.0.1", "6", kGameOutdated}};
    for (const auto& [game, data, message] : cases) {
        // Opens the garage anew each time, since the round before ended on the title.
        replyInTheGarage(game, data);
        play();
        EXPECT_TRUE(showsMessage(message));
        tap("yes");
        waitForScene(GotoScene::Title);
        EXPECT_FALSE(shows("yes"));
    }
}

}  // namespace
