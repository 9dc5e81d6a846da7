#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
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

TEST_F(OnlineFixture, StartsAgainOnAnotherUpdatePortWhenItsOwnHasBeenTaken) {
    const std::string address = local.updateAddress();
    local.stop();
    const PortTaker taker(std::stoi(address.substr(address.rfind(':') + 1)));
    ASSERT_TRUE(taker.isListening);
    local.start();
    EXPECT_NE(local.updateAddress(), address);
}

}  // namespace
