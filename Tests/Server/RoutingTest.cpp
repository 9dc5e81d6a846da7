#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Services/DailyServerClass.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Server/Services/TreasureServerClass.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

struct Screen : DailyServerHandleDlg, TreasureHandleDelegate {
    MOCK_METHOD(void, rec_DailyData, (int, int, int, int, int, int, std::int8_t), (override));
    MOCK_METHOD(void, rec_treasureUnpackage, (int, const std::vector<int>&), (override));
};

struct VersionListener : ServerHandleDelegate {
    MOCK_METHOD(void, rec_verErr, (const char*, const char*), (override));
};

class Routing : public ServiceFixture {
protected:
    using State = VerErrDelegate::State;

    Routing() {
        store->gameVersion = "1.0.0";
        store->dataVersion = "5";
        daily->setDelegate(&screen);
        daily->send_DailyState(0, 0);
        mission = takeRequest<GM_DailyMission>();
    }

    void answerVersionCheck(const std::string& gameVersion, const std::string& serverState) {
        LoginSHandleClass::singleton()->send_versionCheck();
        const auto check = takeRequest<GM_VerErr>();
        EXPECT_FALSE(check->needAuthenticate);
        check->pinVersions(gameVersion, "6");
        check->serverState = serverState;
        peer.reply(*check);
    }

    StrictMock<Screen> screen;
    DataBase* store = DataBase::share();
    VerErrDelegate* gate = VerErrDelegate::singleton();
    DailyServerClass* daily = DailyServerClass::singleton();
    zqLib::ZQPtr<GM_DailyMission> mission;
};

TEST_F(Routing, OnlyRepliesOfTheRightVersionsAreDecoded) {
    const struct {
        bool inTitle;
        const char* game;
        const char* data;
        State state;
    } cases[] = {
        {false, "1.0.0", "5", State::Clear},        {false, "1.0.0", "6", State::DataOutdated},
        {false, "1.0.1", "5", State::GameOutdated}, {false, "1.0.1", "6", State::DataOutdated},
        {true, "1.0.0", "6", State::Clear},         {true, "1.0.1", "5", State::GameOutdated},
    };
    for (const auto& [inTitle, game, data, state] : cases) {
        SCOPED_TRACE(Message() << inTitle << " " << game << " " << data);
        gate->setInTitle(inTitle);
        mission->pinVersions(game, data);
        EXPECT_CALL(screen, rec_DailyData).Times(state == State::Clear ? 1 : 0);
        peer.reply(*mission);
        Mock::VerifyAndClearExpectations(&screen);
        EXPECT_EQ(gate->state(), state);
        EXPECT_FALSE(gate->mayLeaveTitle()) << "only a version check opens the way";
    }
}

TEST_F(Routing, TheUpdateAddressComesOnlyFromAnAcceptedVersionCheck) {
    const std::string first = "https://updates.invalid/a";
    gate->setInTitle(true);
    answerVersionCheck("1.0.0", first);
    EXPECT_EQ(store->updateAddress, first);

    answerVersionCheck("2.0.0", "http://updates.invalid/b");
    for (const char* text : {"file:///etc", "http://", "http://a b", "maintain", ""})
        answerVersionCheck("1.0.0", text);
    GM_Login other;  // its body starts like that of a version check
    other.account = "http://updates.invalid/c";
    peer.reply(other);
    EXPECT_EQ(store->updateAddress, first);
}

TEST_F(Routing, MaintenanceEndsAndALostReplyDoesNotBlockTheTitle) {
    gate->setInTitle(true);
    answerVersionCheck("1.0.0", "maintain");
    EXPECT_EQ(gate->state(), State::Maintenance);
    EXPECT_FALSE(gate->mayLeaveTitle());

    answerVersionCheck("1.0.0", "");
    EXPECT_FALSE(PowerClientClass::share()->bRecResponseOK()) << "the daily request was never answered";
    EXPECT_TRUE(gate->mayLeaveTitle());
}

TEST_F(Routing, AMalformedReplyReachesNoListener) {
    StrictMock<VersionListener> versions;
    daily->setVerErrDelegate(&versions);
    const auto packet = encodePacket(*mission);
    constexpr int kWithinTheHeader = 32;
    peer.replyBytes(std::span(packet).first(kWithinTheHeader));
    EXPECT_CALL(versions, rec_verErr(StrEq("1.0.0"), StrEq("5")));
    peer.replyBytes(std::span(packet).first(packet.size() - 1));
}

TEST_F(Routing, ASceneSwitchClearsTheMainServicesAndADeadScreenIsForgottenByAll) {
    auto gone = std::make_unique<StrictMock<Screen>>();
    daily->setDelegate(gone.get());
    TreasureServerClass::singleton()->setDelegate(gone.get());
    BaseServerHandle::resetAllServerHandleDelegate();
    EXPECT_EQ(TreasureServerClass::singleton()->getDelegate(), nullptr);
    daily->removeDelegate(&screen);
    EXPECT_EQ(daily->getDelegate(), gone.get());

    gone.reset();
    EXPECT_EQ(daily->getDelegate(), nullptr);
    peer.reply(*mission);
}

TEST_F(Routing, ADestroyedServiceHearsNothingMore) {
    EXPECT_EQ(DailyServerClass::singleton(true), nullptr);
    peer.reply(*mission);
    EXPECT_EQ(DailyServerClass::singleton()->getDelegate(), nullptr);
}

TEST_F(Routing, QueuedRepliesWaitForTheNextFrame) {
    auto* packet = zqLib::ZQByteBuffer::copyOf(encodePacket(*mission));
    daily->pushPacketToQBack(packet);
    EXPECT_EQ(daily->popPacketFromQ(), nullptr);

    daily->startScheduler();
    daily->actionWhenReceivePacket(GM_DailyMission::kType, packet);
    bool heard = false;
    EXPECT_CALL(screen, rec_DailyData).WillOnce(Assign(&heard, true));
    peer.runUntil([&] { return heard; });
}

TEST_F(Routing, AnInProcessReplySkipsTheVersionCheck) {
    mission->pinVersions("9", "9");
    EXPECT_CALL(screen, rec_DailyData);
    daily->packetHandleFK(GM_DailyMission::kType, mission);
    EXPECT_EQ(gate->state(), State::Clear);
}

TEST_F(Routing, AnUnknownServerTypeSendsNothing) {
    PowerClientClass::ConnectServerType = 7;
    daily->send_DailyState(1, 0);
    EXPECT_FALSE(PowerClientClass::share()->isInitComplete());
    PowerClientClass::ConnectServerType = PowerClientClass::kRealServer;
    daily->send_DailyState(2, 0);
    EXPECT_EQ(takeRequest<GM_DailyMission>()->dailyState, 2);
}

}  // namespace
