/*
 * Runs the server as a process of its own on a temporary folder, ends it or its game by force, and
 * checks what the folder holds and what the next start says. Constructing a `ServerProcess` starts
 * the server, and a failed start arrives as an exception with the text that the player would be
 * told. The last test needs no second process and builds two `Server` objects directly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "BuildSettings.h"
#include "Desktop/ServerProcess.h"
#include "LocalServer/Server.h"
#include "LocalServer/ServerError.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

using ::testing::HasSubstr;

class Process : public support::EngineTest {
protected:
    // Starts a server and lets it go at once. An empty answer means that it started; otherwise it
    // is the reason why not.
    std::string complaint() const {
        try {
            const desktop::ServerProcess process(folder.path());
            return "";
        } catch (const desktop::ServerProcess::Error& error) {
            return error.what();
        }
    }

    support::TemporaryFolder folder;
};

std::string fetchLine(const desktop::ServerProcess& process, const std::string& name) {
    const std::string body =
        fetch(process.updateAddress(), std::string("/") + settings::kVersion + "/" + name).body;
    // Without a line break `find` gives npos, and the whole body is returned.
    return body.substr(0, body.find('\n'));
}

int gamePortOf(const desktop::ServerProcess& process) {
    const std::string line = fetchLine(process, "ip_data_android.txt");
    // The port follows the colon, and stoi stops at the comma behind it: "5000,0,0" gives 5000.
    return std::stoi(line.substr(line.find(':') + 1));
}

TEST_F(Process, AKilledServerHasLostNothingThatItAcknowledged) {
    // Lives outside the block, as the password and the id are needed after the server is dead.
    GM_Login login;
    {
        const desktop::ServerProcess process(folder.path());
        const std::string version = fetchLine(process, "version_data");
        RawClient client(gamePortOf(process));
        login.accountType = account_kind::kQuickStart;
        login.pinVersions(settings::kVersion, version);
        client.send(login);
        client.receive();
        // A login gets two replies: the identity packet, dropped above, and then this one with the
        // new account's id, token and password.
        login = dynamic_cast<GM_Login&>(*decodeMessage(client.receive().value()));

        GM_updateAct purchase;
        purchase.pinVersions(settings::kVersion, version);
        purchase.kind = GM_updateAct::kBuyKeys;
        purchase.needAuthenticate = true;
        purchase.userUID = login.userUID;
        purchase.userToken = login.userToken;
        client.send(purchase);
        // This reply is the acknowledgement. The kill has to wait for it, since a purchase cut off
        // earlier might rightly be lost.
        client.receive();
        ::kill(process.id(), SIGKILL);
    }
    for (const char* file : {"server.db", "server.db-wal", "server.log"})
        EXPECT_EQ(folder.read(file).find(login.password), std::string::npos) << file;
    // A purchase brings the keys to 10, so the 5 of a new player would mean that it was lost.
    EXPECT_EQ(Store(folder.path()).findPlayer(login.userUID).value().keys, 10);
}

TEST_F(Process, TheServerEndsWithAGameThatIsKilled) {
    // The child plays the game. SIGKILL lets no destructor run in it, so nothing there can stop
    // the server, which has to end by itself.
    const pid_t game = ::fork();
    if (game == 0) {
        // The child never returns into the test: a server that cannot start ends it as well.
        try {
            const desktop::ServerProcess process(folder.path());
            ::raise(SIGKILL);
        } catch (...) {
        }
        ::_exit(EXIT_FAILURE);
    }
    int status = 0;
    ::waitpid(game, &status, 0);
    // Death by a signal shows that the child got past starting the server; a failed start would
    // have ended in `_exit`.
    ASSERT_TRUE(WIFSIGNALED(status) && folder.contains("server.db"));

    // Each attempt waits a while for the folder's lock.
    std::string last = complaint();
    for (int attempt = 0; attempt < 30 && !last.empty(); ++attempt)
        last = complaint();
    EXPECT_EQ(last, "");
}

TEST_F(Process, ASecondGameOnTheSameFolderIsTurnedAway) {
    const desktop::ServerProcess first(folder.path());
    EXPECT_THAT(complaint(), HasSubstr("already using"));
    // The first server must still answer after the second was refused.
    EXPECT_GT(gamePortOf(first), 0);
}

TEST_F(Process, ADamagedDatabaseIsReportedAndLeftAlone) {
    // This start creates the sound database that is damaged below.
    ASSERT_EQ(complaint(), "");
    const std::string sound = folder.read("server.db");
    const std::size_t page = 4096;
    ASSERT_GT(sound.size(), page);
    // Taken for a new database, these would have the game's stored account replaced by a new player.
    const std::string emptied;
    // Made in another folder, so that the sound file stays as it is. The connection is a
    // temporary, closed at the end of its statement and so before the file is read.
    const std::string withoutPlayers = [&] {
        const support::TemporaryFolder copy;
        copy.write("server.db", sound);
        Sqlite(copy.path("server.db")).run("DROP TABLE players");
        return copy.read("server.db");
    }();
    // In the second case the first page, with SQLite's header, is intact, so looking at the header
    // alone would not find the damage.
    for (const std::string& damaged :
         {std::string(page, 'x'), sound.substr(0, page) + std::string(sound.size() - page, 'x'), emptied,
          withoutPlayers}) {
        folder.write("server.db", damaged);
        const std::string told = complaint();
        EXPECT_THAT(told,
                    HasSubstr("cannot use the database " + folder.path("server.db") + ": it is damaged"));
        EXPECT_THAT(told, HasSubstr("move it away to start afresh"));
        EXPECT_EQ(folder.read("server.db"), damaged);
        EXPECT_FALSE(folder.contains("server.db-wal"));
    }
}

TEST_F(Process, ATakenPortIsReported) {
    const Server first(folder.path("first"), 0);
    // Asks for the very port that the first server holds.
    EXPECT_THAT([&] { Server(folder.path("second"), first.updates.port()); },
                ::testing::ThrowsMessage<ServerError>(HasSubstr("taken")));
}

}  // namespace
}  // namespace localserver
