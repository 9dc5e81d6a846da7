#pragma once

namespace localserver {

class Visit;

/// Keys refill up to this many. Gifts and purchases can go beyond.
inline constexpr int kFullKeys = 5;

/// Adds the keys that have fallen due.
void refillKeys(Visit& visit);

}  // namespace localserver
