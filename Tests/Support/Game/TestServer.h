#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "LocalServer/Storage/Player.h"
#include "Server/Messages/GameDataHeader.h"
#include "Tests/Support/Game/GameClient.h"
#include "Tests/Support/OffscreenEngine.h"
#include "Tests/Support/TemporaryFolder.h"
#include "ZQLib/OtherUtil/Ticker.h"

namespace localserver {
struct Server;
}

namespace support {

/// The whole local server inside the test's process, on free loopback ports and with a temporary database.
///
/// Requests travel over real sockets, but the game server has no thread: it is polled once in every frame
/// and reads the engine's clock. A reply therefore takes the same game time in every run, a little over
/// half a second, however busy the machine is. The update server answers at any time.
///
/// Build it after the engine's fixture. To start from the title, give the game `updateAddress` and leave
/// the rest to it; for any later screen, see `OnlineTest`.
class TestServer {
public:
    using Player = localserver::Player;
    /// The first account that is made gets this id.
    static constexpr int kFirstPlayer = 1001;

    explicit TestServer(OffscreenEngine& engine);
    ~TestServer();

    std::string updateAddress() const;
    std::string dataVersion() const;
    int gamePort() const;
    std::string dataFolder() const { return folder_.path(); }

    /// Closes both ports and every connection, and forgets the tokens.
    void stop();
    /// Starts again with the same database and ports, or on free ones where another program has taken them
    /// meanwhile. A game that had the old update address is given the new one.
    void start();
    void restart() {
        stop();
        start();
    }
    /// While held, the game server stays connected but reads nothing, like a very slow one.
    void hold(bool held = true) { held_ = held; }

    enum class Moment { BeforeServing, BeforeReplying };
    /// Asked about each request, by default once it has been carried out and saved. When it says so the
    /// server dies at that moment, before the reply has left, and starts again.
    void crashWhen(std::function<bool(int packetType)> isDue, Moment moment = Moment::BeforeReplying) {
        isCrashDue_ = std::move(isDue);
        crashMoment_ = moment;
    }

    /// As saved at this moment. These two throw when there is no such player.
    Player player(int id = kFirstPlayer) const;
    /// Stores another player, with an account of its own that nobody logs in to, and gives its id.
    int addPlayer(Player player);
    /// `edit([](auto& player) { player.keys = 0; })`. The game learns of it when it next asks.
    void edit(const std::function<void(Player&)>& change, int id = kFirstPlayer);

    /// How many requests of that class have been served.
    template <class Message>
    int served() const {
        const auto found = served_.find(Message::kType);
        return found == served_.end() ? 0 : found->second;
    }

    /// Shows each reply of that class, or changes it before it leaves: its versions, for example.
    template <class Message>
    void onReply(std::function<void(Message&)> tamper) {
        tampers_[Message::kType] = [tamper = std::move(tamper)](GameDataHeader& reply) {
            tamper(static_cast<Message&>(reply));
        };
    }

    // The game's side, for tests that skip the title and the log-in screens. Each runs frames.
    /// Gives the data store the server's versions, and makes the client's first connection.
    void connectGame();
    /// Makes a new quick account, which the client uses from then on, and returns the player's id.
    int logInGame(const std::string& nickname);
    void fillStore() { client_.fillStore(); }
    void settle() { client_.settle(); }
    /// Once every reply is in, the data store's money, keys, level, props, tickets, car and stage must be
    /// the server's.
    void expectBalancesMatch();

    /// Sends a request through the game's client and returns the reply. A screen that listens hears it too.
    template <class Message>
    Message ask(Message request = {}) {
        return client_.ask(std::move(request));
    }

private:
    localserver::Server& running() const;

    GameClient client_;
    TemporaryFolder folder_;
    std::unique_ptr<localserver::Server> server_;
    int updatePort_ = 0;
    std::string updateAddress_;  // of the last start
    bool held_ = false;
    std::function<bool(int)> isCrashDue_;
    Moment crashMoment_ = Moment::BeforeReplying;
    std::map<int, int> served_;
    std::map<int, std::function<void(GameDataHeader&)>> tampers_;
    zqLib::Ticker ticker_;
};

}  // namespace support
