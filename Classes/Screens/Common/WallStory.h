#pragma once

#include <string>

/// Posts a story on the player's wall, under the game's title, web page and picture.
void postWallStory(const std::string& caption, const std::string& description);
