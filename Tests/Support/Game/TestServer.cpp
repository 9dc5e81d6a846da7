/*
 * Runs a local server from the engine's frames and lets a test crash it, alter its replies, edit
 * its players or compare them with the game's data. The ticker polls the game port, and the hooks
 * that start installs run inside that poll. A crash is an exception that leaves the poll and makes
 * the ticker's callback restart the server. The database folder, the counts, the crash condition
 * and the reply changes belong to this object, so they outlast a restart.
 */
#include "Tests/Support/Game/TestServer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "DataBase/DataBase.h"
#include "Engine/Base/Clock.h"
#include "LocalServer/Server.h"
#include "LocalServer/ServerError.h"
#include "Server/Records/PlayerData.h"

namespace support {
namespace {

/// No standard exception, since the server survives those.
struct Crash {};

// A prop used up may be stored as 0 on one side and be absent on the other: {1: 0, 2: 3} and {2:
// 3} must compare equal.
std::map<int, int> withoutZeros(std::map<int, int> counts) {
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

}  // namespace

TestServer::TestServer(OffscreenEngine& engine) : client_(engine) {
    start();
    ticker_.start(zqLib::Ticker::kEveryFrame, [this](float) {
        try {
            if (server_ && !held_) server_->gamePort.poll();
        } catch (const Crash&) {
            // Restarting destroys the server, so it waits until the exception has left the
            // server's own code. The crash condition stays set: if it still says yes when the
            // request is repeated, the server crashes again.
            restart();
        }
    });
}

// Defined here because the header only declares Server, and unique_ptr needs the whole type to
// delete it.
TestServer::~TestServer() = default;

std::string TestServer::updateAddress() const {
    return running().updates.address();
}

std::string TestServer::dataVersion() const {
    return running().package.dataVersion;
}

int TestServer::gamePort() const {
    return running().gamePort.port();
}

void TestServer::stop() {
    server_.reset();
}

void TestServer::start() {
    if (server_) return;
    try {
        // The port is 0 at the first start, which asks for a free one; later starts ask for the
        // port used before.
        server_ = std::make_unique<localserver::Server>(folder_.path(), updatePort_);
    } catch (const localserver::ServerError&) {
        // While the server was down, another program on this machine may have been given its port.
        server_ = std::make_unique<localserver::Server>(folder_.path(), 0);
    }
    updatePort_ = server_->updates.port();
    // The game follows, as the desktop game does when it starts its local server again: its next title
    // would otherwise ask the old port where the game server is, and find no answer.
    const std::string oldAddress = std::exchange(updateAddress_, server_->updates.address());
    std::string& gamesAddress = DataBase::share()->updateAddress;
    // An empty old address marks the first start, when an empty address in the data store would
    // otherwise count as a match. A game that was given some other address keeps it.
    if (!oldAddress.empty() && gamesAddress == oldAddress) gamesAddress = updateAddress_;
    // The hooks go with the server object, so each start has to install them again.
    server_->dispatcher.beforeServe = [this](const GameDataHeader& request) {
        if (crashMoment_ == Moment::BeforeServing && isCrashDue_ && isCrashDue_(request.packetTypeDefine()))
            throw Crash();
    };
    server_->dispatcher.beforeReply = [this](GameDataHeader& reply) {
        // Counted before the crash check, so a request whose reply is lost in a crash still counts
        // as served, and counts again if it is repeated.
        ++served_[reply.packetTypeDefine()];
        if (crashMoment_ == Moment::BeforeReplying && isCrashDue_ && isCrashDue_(reply.packetTypeDefine()))
            throw Crash();
        if (const auto tamper = tampers_.find(reply.packetTypeDefine()); tamper != tampers_.end())
            tamper->second(reply);
    };
}

TestServer::Player TestServer::player(int id) const {
    std::optional<Player> found = running().store.findPlayer(id);
    if (!found) throw std::runtime_error("the server has no player " + std::to_string(id));
    return std::move(*found);
}

int TestServer::addPlayer(Player player) {
    localserver::Store& store = running().store;
    // The name follows from the last id, which keeps names apart: after player 1001 comes
    // "added-1002".
    store.transact([&] {
        store.addAccount("added-" + std::to_string(store.lastPlayerID() + 1), "no password", player);
    });
    return player.id;
}

void TestServer::edit(const std::function<void(Player&)>& change, int id) {
    Player edited = player(id);
    const int keys = edited.keys;
    change(edited);
    // Or the keys that were taken away would all be back at the next request.
    if (edited.keys != keys) edited.keyClock = engine::Clock::shared().epochSeconds();
    running().store.save(edited);
}

void TestServer::connectGame() {
    client_.connect(running().catalog.gameVersion, dataVersion(), updateAddress(), gamePort());
}

int TestServer::logInGame(const std::string& nickname) {
    const int id = client_.logIn();
    // Changes the name on the server only; the data store has it after the next fill.
    edit([&](Player& newcomer) { newcomer.nickname = nickname; }, id);
    return id;
}

void TestServer::expectBalancesMatch() {
    // A reply still under way would leave the two sides apart for a moment.
    settle();
    const Player saved = player();
    const PlayerData& shown = *DataBase::share()->getPlayerData();
    // EXPECT rather than ASSERT, so one run reports every value that differs.
    EXPECT_EQ(shown.cookie, saved.stars);
    EXPECT_EQ(shown.pmoney, saved.pcoins);
    EXPECT_EQ(shown.actValue, saved.keys);
    EXPECT_EQ(shown.lv, saved.level);
    EXPECT_EQ(shown.exp, saved.exp);
    EXPECT_EQ(shown.pointID, saved.pointID);
    EXPECT_EQ(withoutZeros(shown.ToolData), withoutZeros(saved.props));
    EXPECT_EQ(withoutZeros(shown.ticketMap), withoutZeros(saved.tickets));
    // Both sides must list the parts in the same order: tire, body, head.
    EXPECT_EQ((std::array{shown.carTireID, shown.carBodyID, shown.carHeadID}), saved.equipped);
}

localserver::Server& TestServer::running() const {
    if (!server_) throw std::runtime_error("the server is stopped");
    return *server_;
}

}  // namespace support
