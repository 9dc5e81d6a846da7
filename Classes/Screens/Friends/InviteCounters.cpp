/*
 * Keeps count and tier side by side in one flat array of the data store; `add` is the one writer
 * here and derives the tier from the new count.
 */
#include "Screens/Friends/InviteCounters.h"

#include <algorithm>
#include <limits>

#include "DataBase/DataBase.h"

namespace invites {
namespace {

// `MessengerShares` is 2, so its count is at index 4 and its tier at 5.
int& storedCount(Counter counter) {
    return DataBase::share()->inviteValues.at(2 * static_cast<std::size_t>(counter));
}

int& storedTier(Counter counter) {
    return DataBase::share()->inviteValues.at(2 * static_cast<std::size_t>(counter) + 1);
}

// Counts the steps not above `count`: 14 gives 1, and 15 gives 2.
int tierOf(int count) {
    return static_cast<int>(std::ranges::upper_bound(kTierSteps, count) - kTierSteps.begin());
}

}  // namespace

int count(Counter counter) {
    return std::max(storedCount(counter), 0);
}

int tier(Counter counter) {
    return storedTier(counter);
}

void add(Counter counter, int amount) {
    if (amount <= 0) return;
    const int before = count(counter);
    // Adds only what still fits, so the sum stops at the largest `int` instead of overflowing.
    storedCount(counter) = before + std::min(amount, std::numeric_limits<int>::max() - before);
    storedTier(counter) = tierOf(storedCount(counter));
}

std::optional<int> nextStep(int count) {
    if (count >= kTierSteps.back()) return std::nullopt;
    return kTierSteps.at(tierOf(count));
}

}  // namespace invites
