#pragma once

#include <cstdint>

namespace bench {

/// The least that any game here must do: open an SDL window with a GL ES 2 context, as the game's own is,
/// and show one cleared frame. Reports "first_frame_ms" from the moment given. Returns the exit code.
int showBareWindow(std::int64_t startedAt);

}  // namespace bench
