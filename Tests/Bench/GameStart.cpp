/*
 * Runs the whole game without a display, reports the time from the given moment to its first
 * finished frame, and then ends it.
 */
#include "Tests/Bench/GameStart.h"

#include <GLES2/gl2.h>

#include <cstdlib>

#include "Desktop/Game.h"
#include "Engine/App/Director.h"
#include "Tests/Bench/Child.h"
#include "Tests/Support/TemporaryFolder.h"

namespace bench {

int startGame(std::int64_t startedAt) {
    // The window is the game's own, only without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const support::TemporaryFolder folder;
    bool wasShown = false;
    const int exitCode = desktop::runGame({.dataDirectory = folder.path()}, [&] {
        glFinish();
        report("first_frame_ms", millisecondsSince(startedAt));
        wasShown = true;
        engine::Director::shared().end();
    });
    // A game that ends before showing a frame fails, whatever its own exit code.
    return wasShown ? exitCode : EXIT_FAILURE;
}

}  // namespace bench
