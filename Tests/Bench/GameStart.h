#pragma once

#include <cstdint>

namespace bench {

/// The game's own start, as the program makes it, on an empty data folder and up to the first frame shown.
/// Reports "first_frame_ms" from the moment given. Returns the exit code.
int startGame(std::int64_t startedAt);

}  // namespace bench
