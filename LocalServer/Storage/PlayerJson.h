#pragma once

#include <string>

#include "LocalServer/Storage/Player.h"

namespace localserver {

std::string toJson(const Player& player);
/// A field that the text lacks keeps its default, so older saves stay good. Throws `ServerError` for a
/// text that is no player.
Player playerFromJson(const std::string& text);

}  // namespace localserver
