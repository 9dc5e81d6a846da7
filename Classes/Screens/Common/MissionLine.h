#pragma once

#include <string>

namespace flash {
class MySpriteBatchNode;
}

/// What the day's mission asks and, on a second line, how far the player has come; or that it is complete.
std::string missionLine(int missionID, int itemID, int doneCount, int wantedCount);

/// Fills the owner's bar "prbar" by the share of the mission that is done.
void showMissionProgress(flash::MySpriteBatchNode& owner, int doneCount, int wantedCount);
