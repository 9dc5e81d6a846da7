#pragma once

#include "Engine/App/MessageBox.h"

struct SDL_Window;

namespace engine {

/// The system's own box with one OK button, in the game's colours. It blocks until the player closes it.
///
/// Under X11 SDL draws the box itself, with the old core fonts, which may be missing and seldom go beyond
/// ASCII: a box with other text is not shown, and the caller finds another way. Returns whether it was shown.
bool showSystemBox(const MessageBox& box, SDL_Window* parent);

/// The same box without a window of the game's, for a game that cannot start. It is not even tried where
/// there is no display, nor where the video driver shows nothing (`offscreen` or `dummy`, as in tests and the
/// benchmark), so that the program never waits there for a player.
bool showSystemBoxAlone(const MessageBox& box);

}  // namespace engine
