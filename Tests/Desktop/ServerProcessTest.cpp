#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "Desktop/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

namespace {

/// Blocks until the process has ended, and leaves it to be reaped by its parent.
void awaitEnd(pid_t process) {
    siginfo_t info{};
    ASSERT_EQ(TEMP_FAILURE_RETRY(::waitid(P_PID, process, &info, WEXITED | WNOWAIT)), 0);
}

bool isRunning(pid_t process) {
    siginfo_t info{};
    return ::waitid(P_PID, process, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

TEST(LocalServerProcess, IsStartedAgainOnItsFolderWhenItDiesAndEndsWithTheGame) {
    const support::TemporaryFolder folder;
    pid_t last = 0;
    {
        desktop::ServerProcess server(folder.path("server"));
        EXPECT_FALSE(server.restartIfEnded());
        for (int kill = 0; kill < 2; ++kill) {
            const pid_t killed = server.id();
            ::kill(killed, SIGKILL);
            awaitEnd(killed);
            ASSERT_TRUE(server.restartIfEnded());
            EXPECT_NE(server.id(), killed);
            EXPECT_TRUE(isRunning(server.id()));
            EXPECT_TRUE(server.updateAddress().starts_with("http://127.0.0.1:")) << server.updateAddress();
            EXPECT_FALSE(server.restartIfEnded());
        }
        last = server.id();
    }
    // Reaped by the game as it ended: no such child is left.
    siginfo_t info{};
    EXPECT_NE(::waitid(P_PID, last, &info, WEXITED | WNOHANG), 0);
}

}  // namespace
