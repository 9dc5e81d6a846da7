#pragma once

#include <array>
#include <optional>

/// The data store's three counts of invited friends, each with the number of reward tiers that it has
/// reached.
namespace invites {

/// In the order in which the server reports them.
enum class Counter { FriendsAdded, SocialNetwork, MessengerShares };

inline constexpr std::array kTierSteps{5, 15, 20, 30, 50, 100};

int count(Counter counter);
int tier(Counter counter);
/// Raises the count, and its tier with it. Anything below 1 changes nothing.
void add(Counter counter, int amount);

/// The count at which the next tier is reached; nothing after the last.
std::optional<int> nextStep(int count);

}  // namespace invites
