#pragma once

#include <cstdint>

namespace bench {

/// The game's own start on an empty data folder, as the program does it: the local server, the log, the Java
/// side, the window and the application, up to the first frame drawn. Reports "first_frame_ms" from the
/// moment given. Returns the exit code.
int startGame(std::int64_t startedAt);

}  // namespace bench
