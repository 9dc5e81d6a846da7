#pragma once

#include <functional>

#include "Desktop/Options.h"

namespace desktop {

/// The whole program after its options: the data folder and its lock, the local server, the log, the Java
/// side, the window and the game, until the player closes it. Returns the exit code.
///
/// `afterFirstFrame` is called once the first frame is shown; the benchmark ends the game there.
int runGame(const Options& options, const std::function<void()>& afterFirstFrame = {});

}  // namespace desktop
