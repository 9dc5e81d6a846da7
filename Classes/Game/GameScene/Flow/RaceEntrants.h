#pragma once

#include <cstddef>

class PointInfo;

/// A race has this many racers at the most: the player and three rivals.
inline constexpr std::size_t kMostRacers = 4;

/// Makes `PlaySetting`'s list of racers fit to race on that stage: two to four records, the player's first.
///
/// In a stage's own race the rivals drive the stage's car. The props that the tutorial gave away are added to
/// those that the player brings.
void prepareRaceEntrants(const PointInfo& stage);
