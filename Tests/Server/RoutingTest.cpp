/*
 * Follows a packet from its arrival to a delegate: version comparison, damaged data, the lifetime
 * of listeners and services, the receive queue and the choice of server. The fixture takes one
 * daily-mission request when it is built, and the tests send it back as a reply whenever they need
 * one. A readable reply from the peer is reported to the version listener with its versions, but
 * reaches the screen only if these fit the ones in the store.
 */
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Services/DailyServerClass.h"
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
    Routing() {
        // A message that is not pinned to other versions carries these, as the report of the cut
        // packet below shows.
        store->gameVersion = "1.0.0";
        store->dataVersion = "5";
        daily->setDelegate(&screen);
        daily->setVerErrDelegate(&versions);
        daily->send_DailyState(0, 0);
        mission = takeRequest<GM_DailyMission>();
    }

    StrictMock<Screen> screen;
    // Replies sent by the other tests reach this listener too, so calls without an expectation are
    // tolerated here, unlike on the screen.
    NiceMock<VersionListener> versions;
    DataBase* store = DataBase::share();
    DailyServerClass* daily = DailyServerClass::singleton();
    zqLib::ZQPtr<GM_DailyMission> mission;
};

TEST_F(Routing, OnlyRepliesOfTheRightVersionsAreDecodedButAllAreReported) {
    // In the title only the game version has to match, so data "6" is accepted there against the
    // stored "5", and the listener is given an empty data version. Outside the title both must
    // match.
    const struct {
        bool inTitle;
        const char* game;
        const char* data;
        bool accepted;
    } cases[] = {
        {false, "1.0.0", "5", true}, {false, "1.0.0", "6", false}, {false, "1.0.1", "5", false},
        {true, "1.0.0", "6", true},  {true, "1.0.1", "5", false},
    };
    for (const auto& [inTitle, game, data, accepted] : cases) {
        SCOPED_TRACE(Message() << inTitle << " " << game << " " << data);
        VerErrDelegate::singleton()->setInTitle(inTitle);
        mission->pinVersions(game, data);
        EXPECT_CALL(screen, rec_DailyData).Times(accepted ? 1 : 0);
        EXPECT_CALL(versions, rec_verErr(StrEq(game), StrEq(inTitle ? "" : data)));
        peer.reply(*mission);
        // Verifying inside the loop ties a missed call to its own case and keeps the expectations
        // from piling up over the five rounds.
        Mock::VerifyAndClearExpectations(&screen);
        Mock::VerifyAndClearExpectations(&versions);
    }
}

TEST_F(Routing, AMalformedReplyReachesNoListener) {
    EXPECT_CALL(versions, rec_verErr).Times(0);
    const auto packet = encodePacket(*mission);
    constexpr int kWithinTheHeader = 32;
    // Cut at 32 bytes, the packet ends before its versions can be read, so even the version
    // listener hears nothing.
    peer.replyBytes(std::span(packet).first(kWithinTheHeader));
    // Google Mock tries the newest expectation first, so this one takes the call and not the
    // Times(0) above. With only the last byte missing the versions are still readable and get
    // reported, but the body is not, and the strict screen must stay silent.
    EXPECT_CALL(versions, rec_verErr(StrEq("1.0.0"), StrEq("5")));
    peer.replyBytes(std::span(packet).first(packet.size() - 1));
}

TEST_F(Routing, ASceneSwitchClearsTheMainServicesAndADeadScreenIsForgottenByAll) {
    auto gone = std::make_unique<StrictMock<Screen>>();
    daily->setDelegate(gone.get());
    TreasureServerClass::singleton()->setDelegate(gone.get());
    // The reset clears the treasure service's delegate but not the daily one's.
    BaseServerHandle::resetAllServerHandleDelegate();
    EXPECT_EQ(TreasureServerClass::singleton()->getDelegate(), nullptr);
    // Removing a delegate that is not the current one changes nothing.
    daily->removeDelegate(&screen);
    EXPECT_EQ(daily->getDelegate(), gone.get());

    gone.reset();
    // Destroying a screen takes it out of the service that still pointed to it, so the reply below
    // finds no listener instead of a dangling pointer.
    EXPECT_EQ(daily->getDelegate(), nullptr);
    peer.reply(*mission);
}

TEST_F(Routing, ADestroyedServiceHearsNothingMore) {
    // Passing true destroys the service and gives null. The reply then meets no service, and the
    // next plain call creates a new one without a delegate.
    EXPECT_EQ(DailyServerClass::singleton(true), nullptr);
    peer.reply(*mission);
    EXPECT_EQ(DailyServerClass::singleton()->getDelegate(), nullptr);
}

TEST_F(Routing, QueuedRepliesWaitForTheNextFrame) {
    auto* packet = zqLib::ZQByteBuffer::copyOf(encodePacket(*mission));
    daily->pushPacketToQBack(packet);
    // A packet that was just pushed cannot be popped in the same frame.
    EXPECT_EQ(daily->popPacketFromQ(), nullptr);

    daily->startScheduler();
    daily->actionWhenReceivePacket(GM_DailyMission::kType, packet);
    bool heard = false;
    // The mock sets the flag when it is called, which ends the wait in runUntil.
    EXPECT_CALL(screen, rec_DailyData).WillOnce(Assign(&heard, true));
    peer.runUntil([&] { return heard; });
}

TEST_F(Routing, AnInProcessReplySkipsTheVersionCheck) {
    // Neither version fits the store, so from the peer this reply would be dropped. Handed over
    // directly it reaches the screen, and the version listener is not asked.
    mission->pinVersions("9", "9");
    EXPECT_CALL(screen, rec_DailyData);
    EXPECT_CALL(versions, rec_verErr).Times(0);
    daily->packetHandleFK(GM_DailyMission::kType, mission);
}

TEST_F(Routing, AnUnknownServerTypeSendsNothing) {
    PowerClientClass::ConnectServerType = 7;
    daily->send_DailyState(1, 0);
    EXPECT_FALSE(PowerClientClass::share()->isInitComplete());
    // The type is static and would outlast this test, so it has to be put back. The next request
    // to arrive carries state 2, which shows that the one with state 1 was not kept and sent late.
    PowerClientClass::ConnectServerType = PowerClientClass::kRealServer;
    daily->send_DailyState(2, 0);
    EXPECT_EQ(takeRequest<GM_DailyMission>()->dailyState, 2);
}

}  // namespace
