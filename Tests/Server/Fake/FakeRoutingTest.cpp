/*
 * Tests which server a request goes to and how the answers find their way back. The fixture is the
 * delegate of both the player service and the connection, and its callbacks write to one list, so
 * the order of answers from different sources can be compared. Depending on the connection type,
 * requests go to the fake server alone or are split between it and the server of the test.
 */
#include <gmock/gmock.h>

#include "Server/Fake/FKConnectServerClass.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FKServerClass.h"
#include "Server/Fake/FK_ConnectPacket.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Tests/Server/Fake/FakeServerFixture.h"

namespace {

using testing::ElementsAre;

class FakeRoutingTest : public FakeServerFixture,
                        public PlayerServerHandleDelegate,
                        public zqLib::ZQRRClientDelegate {
protected:
    // Registers the fixture on each use, so no request can be sent before there is someone to hear
    // the answer.
    PlayerServerClass& service() {
        PlayerServerClass::singleton()->setDelegate(this);
        return *PlayerServerClass::singleton();
    }

    void cltDelg_actionWhenConnectOK() override { heard.emplace_back("connected"); }
    void cltDelg_actoinWhenConnectTimeout() override { heard.emplace_back("timed out"); }
    void cltDelg_actionWhenDisconnect() override { heard.emplace_back("disconnected"); }
    void cltDelg_actionWhenInternetMaybeErr() override { heard.emplace_back("error"); }
    void rec_InitPlayerDataOK(const GM_InitData* reply) override { heard.push_back(reply->nickname); }
    void rec_GetDayLoginDataOK(bool, int, const std::vector<DayData>&) override {
        heard.emplace_back("calendar");
    }

    PowerClientClass& door = *PowerClientClass::share();
    std::vector<std::string> heard;
};

TEST_F(FakeRoutingTest, RequestsWaitForTheThreadAndAreAnsweredInOrder) {
    door.setUserUID(3);
    // Sent before the connection is set up and the thread started: it has to be kept and answered
    // first.
    service().send_InitPlayerData(false, "", "");
    door.init("somewhere", 12, this, "", "");
    FakeServerSetting::singleton()->start();
    service().send_getDayLoginData();
    // Holds at once, without a wait for the thread.
    EXPECT_TRUE(door.isInitComplete() && door.bRecResponseOK());
    EXPECT_EQ(door.getConnectPort(), 12);

    await([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, ElementsAre("Player3", "connected", "calendar"));
    FakeServerSetting::singleton()->close();
    EXPECT_EQ(fakeStore().getPlayer(100), nullptr);
    EXPECT_EQ(fakeStore().getPlayerAllRaceData(0).size(), store().pointTable.size());
}

TEST_F(FakeRoutingTest, TheHandshakesResultsArriveOneAFrame) {
    FKConnectServerClass::singleton()->setDelegate(this);
    // Result 2 is the error and 3 the disconnection, so the list is not in the order of the
    // numbers.
    for (const int result : {0, 1, 3, 2}) {
        auto* reply = new FK_ConnectPacket;
        reply->result = result;
        FKRRClientClass::singleton()->pushPacketToHandle(FKReply::adopt(reply));
    }
    step();
    EXPECT_EQ(heard.size(), 1U);
    step(3);
    EXPECT_THAT(heard, ElementsAre("connected", "timed out", "disconnected", "error"));
}

TEST_F(FakeRoutingTest, MessageByMessageEachServerGetsItsOwn) {
    PowerClientClass::ConnectServerType = PowerClientClass::kPerMessage;
    server();
    service().send_InitPlayerData(false, "", "");
    EXPECT_FALSE(FKRRClientClass::singleton()->isInitComplete());
    // This request is the fake server's, and sending it sets up the fake client, which takes over
    // the port. The one before went to the other server and left the fake client untouched.
    service().send_getDayLoginData();
    EXPECT_EQ(FKRRClientClass::singleton()->getConnectPort(), door.getConnectPort());

    await([&] { return !heard.empty(); });
    const auto request = server().receive<GM_InitData>();
    request->nickname = "Real";
    server().reply(*request);
    EXPECT_THAT(heard, ElementsAre("calendar", "Real"));
}

TEST_F(FakeRoutingTest, TheThreadEndsWithTheProgram) {
    // A new program: a fork would keep the locks that its other threads held, with none to release them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitWhileBusy = [this] {
        door.init("", 0, nullptr, "", "");
        // Many requests make it likely that the thread is still at work when the program exits.
        // The exit code is 0 only if the shutdown copes with that.
        for (int i = 0; i < 50; ++i)
            service().send_InitPlayerData(false, "", "");
        std::exit(0);
    };
    EXPECT_EXIT(quitWhileBusy(), testing::ExitedWithCode(0), "");
}

}  // namespace
