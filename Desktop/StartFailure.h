#pragma once

#include <functional>
#include <string>

#include "Engine/App/MessageBox.h"
#include "Engine/Backend/SystemBox.h"

namespace desktop {

/// Tells why the game cannot start, and gives the exit code for it.
///
/// The reason goes to the log and, as one line, to stderr. A game started from the desktop's menu has no
/// terminal, so the same text also shows in a box of its own, which waits for the player; where there is no
/// display for one (as in tests and the benchmark), there is only the line.
int tellStartFailure(
    const std::string& reason,
    const std::function<bool(const engine::MessageBox&)>& showBox = engine::showSystemBoxAlone);

/// The box's title.
inline constexpr const char* kStartFailureTitle = "Quillfen cannot start";

}  // namespace desktop
