#pragma once

#include <string>

#include "LocalServer/Storage/Player.h"
#include "Server/Records/PlayerData.h"

namespace localserver {

class Catalog;

/// A player who has yet to choose a name, with all that the tutorial needs.
Player newcomer(const Catalog& catalog);

/// The player as the game knows them.
PlayerData recordOf(const Catalog& catalog, const Player& player);

/// What the part in use adds to the player's car.
float equippedValue(const Catalog& catalog, const Player& player, int partType);

std::string invitationCode(int playerID);

}  // namespace localserver
