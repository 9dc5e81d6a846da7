#include "FrontEnd/Notices/PopupDayLogin.h"
#include "LocalServer/Net/GamePort.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"
#include "Tests/Support/Game/LaunchTest.h"
#include "ZQLib/OtherUtil/Ticker.h"

namespace localserver {
namespace {

constexpr int kCrowd = 1000;
constexpr int kPlaces = static_cast<int>(GamePort::kMostConnections);

/// The first bytes of a piece of the largest size, whose end never comes.
Bytes trickledByte(std::size_t index) {
    static const Bytes kHead{0, 0, 8, 0, 0, 0, 0xF0, 0x04, 0, 0, 8, 0};
    return {index < kHead.size() ? kHead[index] : static_cast<unsigned char>(0)};
}

class Flood : public ServerFixture {
protected:
    Crowd gather(int size) {
        return Crowd(server.gamePort(), size, [this] { step(); });
    }

    /// Until the server has taken every connection that is waiting, and closed those for which it had no
    /// place.
    void stepUntilClosed(std::vector<Crowd*> crowds, int count) {
        const auto closed = [&] {
            int sum = 0;
            for (Crowd* crowd : crowds)
                sum += crowd->closed();
            return sum;
        };
        EXPECT_TRUE(stepUntil([&] { return closed() >= count; })) << closed() << " closed";
    }
};

TEST_F(Flood, AGameLogsInWhileAThousandConnectionsIdleOrTrickle) {
    Crowd idle = gather(kCrowd / 2);
    Crowd trickling = gather(kCrowd / 2);
    std::size_t sent = 0;
    zqLib::Ticker trickle;
    trickle.start(1, [&](float) { trickling.send(trickledByte(sent++)); });
    stepUntilClosed({&idle, &trickling}, kCrowd - kPlaces);

    const int id = server.logInGame("Pip");
    server.fillStore();
    ask<GM_DayLogin>();
    ask<GM_Teaching>();
    EXPECT_EQ(server.player(id).nickname, "Pip");

    // Nobody keeps a place without a request, however the bytes trickle in.
    stepSeconds(GamePort::kSecondsToFirstPacket);
    stepUntilClosed({&idle, &trickling}, kCrowd);
    EXPECT_GT(sent, 5U);
}

TEST_F(Flood, AGameQuietBetweenRequestsKeepsItsConnectionThroughACrowd) {
    server.logInGame("Pip");
    // As when the game is in the background: its own client counts no time then.
    pass(GamePort::kSecondsToFirstPacket + GamePort::kSecondsToFinishPacket + kDay);
    step();
    Crowd crowd = gather(kPlaces + 10);
    stepUntilClosed({&crowd}, 10);

    EXPECT_EQ(ask<GM_InitData>().playerData.nickname, "Pip");
    EXPECT_FALSE(logged("RR client disconnect"));
}

using CrowdedStart = support::LaunchTest;

TEST_F(CrowdedStart, ANewPlayerGetsFromTheTitleToTheStoryPastSlowAndIdleClients) {
    Crowd slow(portOf(local.updateAddress()), 20);
    slow.send({'G', 'E', 'T', ' ', '/'});
    Crowd idle(local.gamePort(), kCrowd, [this] { step(); });
    EXPECT_TRUE(stepUntil([&] { return idle.closed() >= kCrowd - kPlaces; }));

    launchToLogin();
    tap("start");
    waitFor("ok");
    type("Fern");
    tap("ok");
    waitFor<PopupDayLogin>();
    tap("close");
    tap("close");
    waitForScene(GotoScene::Story);
    EXPECT_EQ(local.player().nickname, "Fern");
}

}  // namespace
}  // namespace localserver
