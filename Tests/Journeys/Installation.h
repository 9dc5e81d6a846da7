#pragma once

#include <functional>

#include "Tests/Journeys/Sitting.h"
#include "Tests/Support/TemporaryFolder.h"

/// The game on one player's machine: a data folder, empty at first, and the server's database.
///
/// Each sitting is a process of its own, so a second one knows only what the first has saved. Nothing that
/// a sitting does to the test's variables outlasts it.
///
///     Installation game;
///     game.play([](Sitting& sitting) { sitting.playUntilPast(13); });
///     game.play([](Sitting& sitting) { EXPECT_EQ(sitting.player().cookie, 509); });
class Installation {
public:
    /// Starts the game, logs in, runs the script and quits. Throws if the sitting has failed in any way.
    /// What is to be ready before the program starts goes into `beforeStart`.
    void play(const std::function<void(Sitting&)>& script,
              const std::function<void(Sitting&)>& beforeStart = {});
    /// A first sitting makes the account. The server then has it past the tutorial, and at that stage.
    void skipToStage(int stage, const std::function<void(localserver::Player&)>& change = {});

private:
    void runSitting(const std::function<void(Sitting&)>& script,
                    const std::function<void(Sitting&)>& beforeStart) const;

    support::TemporaryFolder kept_;
    int sittings_ = 0;
};
