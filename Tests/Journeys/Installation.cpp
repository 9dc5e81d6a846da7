/*
 * Runs each sitting in a forked child and carries its saved state to the next through a folder
 * that the parent keeps. The child restores the data of the game and the server, moves the clock
 * on to the last quit, runs the script and saves everything again. A failure reaches the parent
 * only as the child's exit status, which it turns into an exception.
 */
#include "Tests/Journeys/Installation.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Engine/Base/Clock.h"
#include "Engine/Files/Settings.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "game";
constexpr const char* kServerFolder = "server";
constexpr const char* kQuitTime = "quit-time";

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

void Installation::play(const std::function<void(Sitting&)>& script,
                        const std::function<void(Sitting&)>& beforeStart) {
    ++sittings_;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        runSitting(script, beforeStart);
        // Exiting here keeps the child from going on with the test, and from running the
        // destructors of the caller's local objects, which could remove the kept folder.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("sitting " + std::to_string(sittings_) + " has failed");
}

void Installation::skipToStage(int stage, const std::function<void(localserver::Player&)>& change) {
    play([&](Sitting& sitting) {
        sitting.local.edit([&](localserver::Player& player) {
            player.tutorialStep = localserver::Player::kTutorialOver;
            player.pointID = stage;
            if (change) change(player);
        });
    });
}

void Installation::runSitting(const std::function<void(Sitting&)>& script,
                              const std::function<void(Sitting&)>& beforeStart) const {
    Sitting sitting;
    engine::Clock& clock = engine::Clock::shared();
    try {
        // Without a quit time no sitting has been kept yet, and the game starts empty.
        if (kept_.contains(kQuitTime)) {
            sitting.local.stop();
            copyFolder(kept_.path(kGameFolder), sitting.writable().path());
            copyFolder(kept_.path(kServerFolder), sitting.local.dataFolder());
            // Time goes on from one second after the last quit: with 5001 kept and the clock at
            // 1000, it moves on by 4001.
            clock.advance(static_cast<double>(std::stoll(kept_.read(kQuitTime)) - clock.epochSeconds()));
            sitting.local.start();
        }
        if (beforeStart) beforeStart(sitting);
        sitting.start();
        script(sitting);

        // The settings are written out and the server is stopped before their folders are copied.
        engine::Settings::shared().flush();
        sitting.local.stop();
        copyFolder(sitting.writable().path(), kept_.path(kGameFolder));
        copyFolder(sitting.local.dataFolder(), kept_.path(kServerFolder));
        kept_.write(kQuitTime, std::to_string(clock.epochSeconds() + 1));
    } catch (const std::exception& error) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("failed_") + test.name();
        // The names of parameterised tests contain slashes, which a path would take for folders.
        std::erase(name, '/');
        ADD_FAILURE() << error.what() << ", " << Sitting::whereabouts() << "; see "
                      << sitting.savePicture(name);
    }
}
