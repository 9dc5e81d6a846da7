#pragma once

#include <string>

/// What the day's mission asks and, on a second line, how far the player has come; or that it is complete.
std::string missionLine(int missionID, int itemID, int doneCount, int wantedCount);
