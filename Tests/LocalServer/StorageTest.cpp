#include <gmock/gmock.h>

#include <filesystem>

#include "LocalServer/ServerError.h"
#include "LocalServer/Storage/Store.h"
#include "Tests/LocalServer/FailingDisk.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace localserver {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Fault = FailingDisk::Fault;

class Storage : public support::EngineTest {
protected:
    /// Makes the database with one player in it, and closes it again.
    int savePlayer() {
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
        EXPECT_THAT(failure, Not(HasSubstr("move it away"))) << told;

        FailingDisk::fail(Fault::None);
        EXPECT_EQ(Store(folder.path()).findPlayer(id).value().nickname, "Pip") << told;
    }
}

TEST_F(Storage, ANewDatabaseIsMadeWholeOrNotAtAll) {
    FailingDisk::fail(Fault::Full);
    EXPECT_THAT(startFailure(), HasSubstr("the disk is full"));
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
        log = folder.read("server.db-wal");
    }
    ASSERT_FALSE(log.empty());
    std::filesystem::rename(folder.path("server.db"), folder.path("moved.db"));
    folder.write("server.db-wal", log);

    EXPECT_EQ(Store(folder.path()).allPlayers().size(), 0U);
    EXPECT_TRUE(folder.read("server.db-wal.without-database") == log);
}

}  // namespace
}  // namespace localserver
