#pragma once

#include <vector>

#include "LocalServer/Storage/Player.h"

namespace localserver {

class Catalog;

/// One player for each name "racer_1", "racer_2", ... among the server's texts, with that number as id.
///
/// They range from a beginner to one who has won every stage, with cars and times to match, and are the
/// same in every run. Nothing about them is saved.
std::vector<Player> makeComputerPlayers(const Catalog& catalog);

bool isComputerPlayer(int id);

}  // namespace localserver
