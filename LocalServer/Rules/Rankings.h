#pragma once

#include <vector>

#include "LocalServer/Storage/Player.h"
#include "Server/Records/BattlePlayerData.h"

namespace localserver {

class Catalog;
class Visit;

struct Standing {
    Player player;
    int milliseconds = 0;
    int rank = 0;  ///< from 1; equal times share one, and none is skipped
};

/// All who have won the race, fastest first. The race must exist, here and below.
std::vector<Standing> standings(const Visit& visit, int raceType, int raceID);
/// The sender's rank; 0 without a time.
int rankOf(const Visit& visit, int raceType, int raceID);

/// A player as they line up for a race.
BattlePlayerData racerOf(const Catalog& catalog, const Player& player, int raceType, int raceID);

}  // namespace localserver
