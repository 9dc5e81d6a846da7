#pragma once

#include <string>

/// Like its ticket, an event's name follows from its place among the featured races. Only the first three
/// have one.
std::string nameOfEvent(int raceID);
