#pragma once

namespace localserver {

class Catalog;

// The race types of the messages, and the indices of `Player::records`.
inline constexpr int kStageRace = 0;
inline constexpr int kEventRace = 1;

/// Whether there is such a stage, or such a race among the featured ones.
bool isRace(const Catalog& catalog, int raceType, int raceID);

/// The stars for a race won in that many seconds.
int starsForTime(float seconds);

}  // namespace localserver
