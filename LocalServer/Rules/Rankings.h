#pragma once

#include "LocalServer/Storage/Player.h"
#include "Server/Records/BattlePlayerData.h"

namespace localserver {

class Catalog;
class Visit;

/// The sender's rank; 0 without a time. The race must exist.
int rankOf(const Visit& visit, int raceType, int raceID);

/// A player as they line up for a race.
BattlePlayerData racerOf(const Catalog& catalog, const Player& player, int raceType, int raceID);

}  // namespace localserver
