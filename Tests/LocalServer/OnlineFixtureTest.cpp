#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BuildSettings.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/Support/Game/OnlineTest.h"

namespace {

class OnlineFixture : public support::OnlineTest {};

/// Listens on that loopback port, as another program might, until it goes.
class PortTaker {
public:
    explicit PortTaker(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // As servers do, so that the port is had even while connections closed on it linger.
        const int reuse = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        isListening = ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(socket_, 1) == 0;
    }
    PortTaker(const PortTaker&) = delete;
    PortTaker& operator=(const PortTaker&) = delete;
    ~PortTaker() { ::close(socket_); }

    bool isListening = false;

private:
    int socket_;
};

TEST_F(OnlineFixture, TheStoreStartsOutEqualToTheServer) {
    EXPECT_EQ(store().getMyID(), local.player().id);
    EXPECT_EQ(player().cookie, support::samplePlayer().cookie);
    EXPECT_EQ(player().actValue, support::samplePlayer().actValue);
    EXPECT_FALSE(store().gameSetLists[DataBase::kAdvertList].empty());
    give([](auto& saved) { saved.keys = 0; });
    EXPECT_EQ(store().getActValue(), 0);
    expectBalancesMatch();
}

TEST_F(OnlineFixture, AReplyComesWithinASecondOfGameTimeUnlessTheServerIsHeld) {
    local.hold();
    PlayerServerClass::singleton()->send_getDayLoginData();
    play(5);
    EXPECT_EQ(local.served<GM_DayLogin>(), 0);

    local.hold(false);
    play(1);
    EXPECT_EQ(local.served<GM_DayLogin>(), 1);
    EXPECT_TRUE(PowerClientClass::share()->bRecResponseOK());
}

// Between a stop and the next start another program may be given a port, as its own or as the local end of a
// connection: a test server on the next start, or any program that connects somewhere.
TEST_F(OnlineFixture, StartsAgainOnAnotherPortWhenItsOwnHasBeenTaken) {
    const auto updatePort = [this] {
        const std::string address = local.updateAddress();
        return std::stoi(address.substr(address.rfind(':') + 1));
    };
    const auto gamePort = [this] { return local.gamePort(); };
    const struct {
        const char* name;
        std::function<int()> port;
    } cases[] = {{"update port", updatePort}, {"game port", gamePort}};
    for (const auto& [name, port] : cases) {
        SCOPED_TRACE(name);
        const int before = port();
        local.stop();
        const PortTaker taker(before);
        ASSERT_TRUE(taker.isListening);
        local.start();
        EXPECT_NE(port(), before);
        const localserver::Download addressFile = localserver::fetch(
            local.updateAddress(), std::string("/") + settings::kVersion + "/ip_data_android.txt");
        EXPECT_EQ(addressFile.body, "127.0.0.1:" + std::to_string(local.gamePort()) + ",0,0");
        // Or the game's next title would not find the game server.
        EXPECT_EQ(store().updateAddress, local.updateAddress());
    }
}

}  // namespace
