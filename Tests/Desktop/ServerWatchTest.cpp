#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Desktop/ServerWatch.h"
#include "Engine/App/MessageBox.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"

namespace {

using ::testing::HasSubstr;

class LocalServerWatch : public support::EngineTest {
protected:
    void kill() {
        const pid_t killed = server.id();
        ::kill(killed, SIGKILL);
        siginfo_t info{};
        ASSERT_EQ(TEMP_FAILURE_RETRY(::waitid(P_PID, killed, &info, WEXITED | WNOWAIT)), 0);
    }

    support::TemporaryFolder folder;
    desktop::ServerProcess server{folder.path("server")};
    desktop::ServerWatch watch{server};
};

TEST_F(LocalServerWatch, AServerThatCannotStartAgainIsToldOnceAndThePlayerGoesOnOnceItCan) {
    namespace fs = std::filesystem;
    const support::TemporaryFolder sound;
    kill();
    for (const char* file : {"server.db", "server.db-wal"}) {
        if (folder.contains(std::string("server/") + file))
            fs::copy_file(folder.path("server/") + file, sound.path(file));
    }
    const std::string database = folder.write("server/server.db", std::string(4096, 'x'));
    fs::remove(folder.path("server/server.db-wal"));

    // One look a second, for a while: the server is tried at each, and its reason told at the first.
    stepSeconds(5);
    const auto boxes = engine::takeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    LanguageTextReader& texts = *LanguageTextReader::share();
    EXPECT_EQ(boxes[0].title, texts.getConnectMsg(connection_complaint::kServerCannotStart.title));
    EXPECT_THAT(boxes[0].message, HasSubstr("Cannot use the database " + database + ": it is damaged ("));
    EXPECT_THAT(boxes[0].message, HasSubstr("move it away to start afresh"));
    EXPECT_THAT(boxes[0].message, Not(HasSubstr("<#reason>")));
    EXPECT_EQ(server.updateAddress(), "");

    // Put right, the server comes back on its own, and the game is given its new address.
    for (const auto& file : fs::directory_iterator(sound.path()))
        fs::copy_file(file.path(), folder.path("server/") + file.path().filename().string(),
                      fs::copy_options::overwrite_existing);
    stepSeconds(2);
    EXPECT_TRUE(server.updateAddress().starts_with("http://127.0.0.1:")) << server.updateAddress();
    EXPECT_EQ(DataBase::share()->updateAddress, server.updateAddress());
    EXPECT_TRUE(engine::takeMessageBoxes().empty());

    // A server that runs again and then fails as before is told of again.
    kill();
    folder.write("server/server.db", std::string(4096, 'x'));
    fs::remove(folder.path("server/server.db-wal"));
    stepSeconds(3);
    EXPECT_EQ(engine::takeMessageBoxes().size(), 1U);
}

}  // namespace
