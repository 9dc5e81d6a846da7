#pragma once

#include <optional>

#include "LocalServer/Storage/Player.h"

namespace localserver {

class Visit;

/// The ids of the mission table.
enum class Mission {
    FinishRaces = 303,
    WinRaces = 304,
    EarnStars = 305,
    BringProp = 306,
    RunEventRaces = 401,
    OpenCapsules = 402,
};

/// On the player's first request of a day, sets a new mission and forgets yesterday's limits.
void turnDay(Visit& visit);

/// Counts a deed if it is what today's mission asks for. `detail` is the stars earned or the prop brought.
void advanceMission(Visit& visit, Mission deed, int detail = 0);

/// Once a day, moves on in the calendar and gives that day's reward, for the caller to hand over.
std::optional<Item> advanceCalendar(Visit& visit);

}  // namespace localserver
