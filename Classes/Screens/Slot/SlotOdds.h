#pragma once

#include <functional>

/// The slot machine's odds and prices.
namespace slot {

/// Gives a number from 1 to 100 at each call.
using Dice = std::function<int()>;

int rollPercent();

/// From 1 to 9, the low ones more often.
int MoneyRand(const Dice& roll = rollPercent);
/// From 2 to 5. An advanced pull pays one more than that.
int MultipleRand(const Dice& roll = rollPercent);
inline constexpr int kHighestMultiplier = 6;

/// A reel's symbols 1 to 9 are the digits, 10 to 13 the ordinary multipliers 2 to 5, and 14 to 17 the
/// advanced ones, 3 to 6.
int symbolOfMultiplier(int multiplier, bool advanced);

/// In P-coins, for multiplying that total again.
int advancedPrice(int total);

}  // namespace slot
