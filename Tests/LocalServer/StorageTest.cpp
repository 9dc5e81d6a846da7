/*
 * Makes the disk fail, or moves the database away, and checks that the failure is reported and the
 * player's data stays whole. Faults are switched on and off through one static setting, so a test
 * clears the fault before it looks at what was saved. The checks go from the store alone, through
 * packets sent by a raw client, up to the game's own screens.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "DataBase/Language/LanguageTextReader.h"
#include "LocalServer/Net/Dispatcher.h"
#include "LocalServer/ServerError.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/LocalServer/FailingDisk.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"
#include "Tests/Support/Game/GameTest.h"

namespace localserver {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Fault = FailingDisk::Fault;
using zqLib::PacketClass::AuthenticationPacket;

class Storage : public support::EngineTest {
protected:
    /// Makes the database with one player in it, and closes it again.
    int savePlayer() {
        // The store closes on return, so the tests start from a database that nobody holds open.
        Store store(folder.path());
        Player player;
        player.nickname = "Pip";
        store.transact([&] { store.addAccount("pip", "hash", player); });
        return player.id;
    }

    /// Why the server cannot start; empty when it can.
    std::string startFailure() const {
        try {
            const Store store(folder.path());
            return "";
        } catch (const ServerError& error) {
            return error.what();
        }
    }

    FailingDisk disk;
    support::TemporaryFolder folder;
};

TEST_F(Storage, ADiskThatTakesNoWritesKeepsTheServerFromStartingAndTheSaveSound) {
    const int id = savePlayer();
    const struct {
        Fault fault;
        const char* told;
    } cases[] = {
        {Fault::Full, "the disk is full"},
        {Fault::ReadOnlyFile, "it cannot be written (the file is read-only)"},
        {Fault::ReadOnlyDisk, "its disk is read-only"},
        {Fault::Broken, "the disk failed to read or write it (disk I/O error)"},
    };
    for (const auto& [fault, told] : cases) {
        FailingDisk::fail(fault);
        const std::string failure = startFailure();
        EXPECT_THAT(failure, HasSubstr("cannot use the database " + folder.path("server.db") + ": " + told));
        // The save is sound, so the player must not be advised to move it away.
        EXPECT_THAT(failure, Not(HasSubstr("move it away"))) << told;

        // Cleared before the next opening, which would otherwise fail as well and hide whether the
        // save survived.
        FailingDisk::fail(Fault::None);
        EXPECT_EQ(Store(folder.path()).findPlayer(id).value().nickname, "Pip") << told;
    }
}

TEST_F(Storage, ANewDatabaseIsMadeWholeOrNotAtAll) {
    FailingDisk::fail(Fault::Full);
    EXPECT_THAT(startFailure(), HasSubstr("the disk is full"));
    // No half-made file may stay behind, so the same folder serves for the next start.
    EXPECT_FALSE(folder.contains("server.db"));

    FailingDisk::fail(Fault::None);
    EXPECT_EQ(startFailure(), "");
    EXPECT_EQ(Store(folder.path()).allPlayers().size(), 0U);
}

TEST_F(Storage, TheLogOfADatabaseThatWasMovedAwayIsKeptOutOfTheNextOne) {
    std::string log;
    {
        // As when the server is killed: its last changes are only in the log.
        Store store(folder.path());
        Player player;
        store.transact([&] { store.addAccount("pip", "hash", player); });
        // Read while the store is open, since SQLite removes the log when the last connection
        // closes cleanly.
        log = folder.read("server.db-wal");
    }
    ASSERT_FALSE(log.empty());
    std::filesystem::rename(folder.path("server.db"), folder.path("moved.db"));
    folder.write("server.db-wal", log);

    // No players here means that the old log was not replayed into the new database.
    EXPECT_EQ(Store(folder.path()).allPlayers().size(), 0U);
    EXPECT_TRUE(folder.read("server.db-wal.without-database") == log);
}

/// The server with the game's client, on a disk that can be made to fail once the player is logged in.
class FailedWrite : protected FailingDisk, public ServerFixture {
protected:
    // The first two packets are the identity and the login's own reply. Both are taken off here,
    // so that a test's next `receive` gets the answer to its own request.
    FailedWrite() {
        GM_Login request;
        request.accountType = account_kind::kQuickStart;
        client.send(request);
        identity = receiveControl();
        client.receive();
    }

    AuthenticationPacket receiveControl() {
        AuthenticationPacket packet;
        EXPECT_TRUE(packet.readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(client.receive().value())));
        EXPECT_EQ(packet.packetType, zqLib::PacketClass::kAuthenticationPacketType);
        return packet;
    }

    template <class Message>
    Message reply() {
        // The cast throws when another kind of message arrives, and the result is copied out
        // before the decoded one is destroyed.
        return dynamic_cast<Message&>(*decodeMessage(client.receive().value()));
    }

    // The client steps the server while it waits, beginning with the wait for its own connection.
    RawClient client{server.gamePort(), [this] { step(); }};
    AuthenticationPacket identity;
};

TEST_F(FailedWrite, IsAnsweredAsAFailedRequestAndChangesNothing) {
    const Player before = server.player(identity.userUID);
    for (const Fault fault : {Fault::Full, Fault::ReadOnlyDisk, Fault::Broken}) {
        FailingDisk::fail(fault);
        GM_InitData record;
        record.nickname = "Pip";
        GM_updateAct purchase;
        purchase.kind = GM_updateAct::kBuyKeys;
        for (GameDataHeader* request : std::initializer_list<GameDataHeader*>{&record, &purchase}) {
            request->needAuthenticate = true;
            request->userUID = identity.userUID;
            request->userToken = identity.userToken;
            request->requestID = 40;
            client.send(*request);
            const AuthenticationPacket refusal = receiveControl();
            EXPECT_EQ(refusal.result, AuthenticationPacket::Result::AccountError) << request->packetType;
            // The refusal carries its reason in `userUID`, and the echoed number ties it to the
            // request.
            EXPECT_EQ(refusal.userUID, Dispatcher::kNotSaved);
            EXPECT_EQ(refusal.requestID, 40);
        }

        GM_Login quickStart;
        quickStart.accountType = account_kind::kQuickStart;
        client.send(quickStart);
        // A refused login is answered directly, without the control packet that comes first when
        // it succeeds.
        const GM_Login login = reply<GM_Login>();
        EXPECT_EQ(login.result, Dispatcher::kNotSaved);
        EXPECT_EQ(login.password, "");

        FIT_RequestNormalUserAct registration;
        client.send(registration);
        EXPECT_EQ(reply<FIT_RequestNormalUserAct>().accountType, Dispatcher::kNotSaved);
    }

    FailingDisk::fail(Fault::None);
    const Player after = server.player(identity.userUID);
    EXPECT_EQ(after.nickname, before.nickname);
    EXPECT_EQ(after.keys, before.keys);
    EXPECT_EQ(after.pcoins, before.pcoins);
    // The refused logins and registrations must not have left an account behind.
    EXPECT_THROW(server.player(identity.userUID + 1), std::runtime_error);
}

/// The game on the real server, whose disk fills up as soon as the player's account has been made.
class DiskFullAtLogIn : public support::GameTest {
protected:
    DiskFullAtLogIn() {
        store().playerData = nullptr;
        standIn({GotoScene::Title, GotoScene::Story, GotoScene::Race, GotoScene::CountryMap});
        local.connectGame();
        // The account is already saved when its reply arrives, so the first write to fail is a
        // later one.
        local.onReply<GM_Login>([](GM_Login&) { FailingDisk::fail(Fault::Full); });
    }

    FailingDisk disk;
    support::TestServer local{*this};
};

TEST_F(DiskFullAtLogIn, ThePlayerIsToldAndTakenBackInsteadOfWaiting) {
    constexpr int kLoginFailed = 11;
    open(GotoScene::Login);
    tap("start");
    waitFor("ok");
    type("Fern");
    tap("ok");
    // The name typed above cannot be saved, which has to bring up this message.
    waitUntil([] { return showsText(LanguageTextReader::share()->getConnectMsg(kLoginFailed)); });
    tap("yes");
    waitForScene(GotoScene::Title);

    FailingDisk::fail(Fault::None);
    // The account is there, but the name was never stored.
    EXPECT_EQ(local.player().nickname, "");
}

}  // namespace
}  // namespace localserver
