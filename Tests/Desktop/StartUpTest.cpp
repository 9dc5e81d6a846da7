#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/Files/FileLock.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/TemporaryFolder.h"

namespace {

struct Outcome {
    int exitCode;
    std::string output;
    std::string complaints;
    std::string boxes;  ///< the titles of the boxes answered, one a line
};

/// Runs the game without a display, with its data in a temporary folder. Nor is there a session bus, which
/// libdbus would otherwise fork to launch on a display that a test opens (see real-window).
///
/// Only the game's own output is caught, not that of what the environment runs it under: on a busy machine
/// xvfb-run now and then reports that its clean-up failed, although its folder is gone.
Outcome runGame(const std::string& environment, const std::string& arguments) {
    const support::TemporaryFolder folder;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" + folder.path() +
        "' DBUS_SESSION_BUS_ADDRESS='unix:path=" + folder.path("no-session-bus") + "' BOXES='" +
        folder.path("boxes") + "' OUTPUT='" + folder.path("out") + "' COMPLAINTS='" + folder.path("err") +
        "' " + environment + " sh -c 'exec \"$0\" \"$@\" >\"$OUTPUT\" 2>\"$COMPLAINTS\"' '" +
        engine::files::executableDirectory() + "quillfen' " + arguments;
    const int status = std::system(command.c_str());
    std::string complaints = folder.read("err");
    // Java itself echoes the options with which a test breaks it.
    if (complaints.starts_with("Picked up _JAVA_OPTIONS")) complaints.erase(0, complaints.find('\n') + 1);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out"), complaints,
            folder.read("boxes")};
}

/// A display of its own, on which every box that the game shows is answered as a player would.
const std::string kOnADisplay = "xvfb-run -a " QUILLFEN_DESKTOP_TESTS "answer-boxes";

/// An address where nothing listens, so that no local server starts. The game reads it only on the title.
constexpr const char* kNoLocalServer = "--update-address http://127.0.0.1:1";

TEST(StartUp, BadConditionsEndInOneClearLineAndABoxWhereThereIsADisplay) {
    // The display, GL and Java fail without the local server: the game would tell of its server first and
    // wait for it, and a server that took long to start on a busy machine would change the line.
    const std::string onADisplay = kOnADisplay + " env";
    const struct {
        std::string environment, arguments, complaint;
        bool showsBox;
    } cases[] = {
        {"", kNoLocalServer, "no display", false},
        {"DISPLAY=:64999", kNoLocalServer, "cannot open the display", false},
        {"WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR=", kNoLocalServer, "cannot open the display", false},
        {onADisplay + " LIBGL_DRIVERS_PATH=/nowhere", kNoLocalServer, "OpenGL ES 2", true},
        {"SDL_VIDEODRIVER=dummy", kNoLocalServer, "OpenGL ES 2", false},
        {"", "--data-dir /dev/null/saves", "cannot write to the data folder /dev/null/saves", false},
        {onADisplay, "--data-dir /dev/null/saves", "cannot write to the data folder /dev/null/saves", true},
        // Drivers that show nothing, as in tests and the benchmark, must not wait for a player.
        {onADisplay + " SDL_VIDEODRIVER=offscreen", "--data-dir /dev/null/saves", "cannot write", false},
        {onADisplay + " SDL_VIDEODRIVER=dummy", "--data-dir /dev/null/saves", "cannot write", false},
        {"_JAVA_OPTIONS=-XX:+NoSuchOption", kNoLocalServer, "cannot start Java", false},
        {"_JAVA_OPTIONS=-Xmx1k", kNoLocalServer, "cannot start Java", false},
        // The machine ends the process while the window opens, which keeps the terminal quiet for a while.
        {onADisplay + " _JAVA_OPTIONS=-Xmx1k", kNoLocalServer, "cannot start Java", true},
        {"", "--turbo", "--turbo", false},
        {"", "--update-address file:///etc", "http://", false},
    };
    for (const auto& [environment, arguments, complaint, showsBox] : cases) {
        const Outcome outcome = runGame(environment, arguments);
        SCOPED_TRACE(environment + " " + arguments + ": " + outcome.complaints);
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.complaints.find(complaint), std::string::npos) << complaint;
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1);
        EXPECT_EQ(outcome.boxes, showsBox ? "Quillfen cannot start\n" : "");
    }
}

TEST(StartUp, ASecondGameLeavesTheFolderAloneEvenWithoutALocalServer) {
    const support::TemporaryFolder folder;
    const engine::FileLock first(folder.path("game.lock"));
    ASSERT_TRUE(first.tryLock());
    const Outcome outcome = runGame("", std::string(kNoLocalServer) + " --data-dir " + folder.path());
    EXPECT_GT(outcome.exitCode, 0);
    EXPECT_EQ(outcome.complaints,
              "quillfen: Another copy of the game is already using the data folder " + folder.path() + ".\n");
}

TEST(StartUp, TheBoxOfAGameThatIsKilledGoesWithItAndHoldsNoLock) {
    for (const char* signal : {"KILL", "TERM"}) {
        const support::TemporaryFolder folder;
        folder.write("server", "");  // the local server cannot start, which the game tells in a box
        runGame("REPORT='" + folder.path("report") + "' xvfb-run -a " QUILLFEN_DESKTOP_TESTS "kill-at-box " +
                    signal + " '" + folder.path("game.lock") + "'",
                "--data-dir " + folder.path());
        EXPECT_EQ(folder.read("report"), "") << signal;
    }
}

TEST(StartUp, ALocalServerThatCannotStartIsToldBeforeTheMissingDisplay) {
    const support::TemporaryFolder folder;
    folder.write("server", "");
    const Outcome outcome = runGame("", "--data-dir " + folder.path());
    EXPECT_GT(outcome.exitCode, 0);
    EXPECT_EQ(outcome.complaints,
              "quillfen: cannot write to the data folder " + folder.path("server") + "\n");
}

TEST(StartUp, AServerDatabaseThatLostItsContentIsToldWhereItLiesNotReplaced) {
    for (const bool onADisplay : {false, true}) {
        const support::TemporaryFolder folder;
        const std::string database = folder.write("server/server.db", "");
        const Outcome outcome = runGame(onADisplay ? kOnADisplay : "", "--data-dir " + folder.path());
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_EQ(outcome.complaints, "quillfen: cannot use the database " + database +
                                          ": it is damaged (it has lost its tables); restore it, or move it "
                                          "away to start afresh\n");
        EXPECT_EQ(outcome.boxes, onADisplay ? "Quillfen cannot start\n" : "");
        EXPECT_EQ(folder.read("server/server.db"), "");
    }
}

TEST(StartUp, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "Quillfen "}}) {
        const Outcome outcome = runGame("", option);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.output.find(text), std::string::npos) << outcome.output;
    }
}

}  // namespace
