/*
 * Turns percent rolls into the slot's digits and multipliers, and a total into the price of the
 * next pull. Both draws take their rolls through a function, so fixed rolls give a repeatable
 * result.
 */
#include "Screens/Slot/SlotOdds.h"

#include <algorithm>

#include "ZQLib/OtherUtil/ZQRand.h"

namespace slot {

int rollPercent() {
    return zqLib::randTool.nextInt(1, 100);
}

int MoneyRand(const Dice& roll) {
    const int first = roll();
    if (first <= 30) return 1;
    if (first <= 50) return 2;
    if (first <= 60) return 3;
    if (first <= 70) return roll() <= 20 ? 3 : 4;

    // The first roll sets a ceiling, and every five points of the second earn one more, up to it.
    const int ceiling = first <= 80 ? 5 : 6 + (first - 81) / 5;
    // With a first roll of 93 the ceiling is 8: a second roll of 23 gives 5, and one of 36 or more
    // gives 8.
    return std::min(ceiling, 1 + (roll() - 1) / 5);
}

int MultipleRand(const Dice& roll) {
    const int first = roll();
    if (first <= 50) return 2;
    if (first <= 70) return 3;

    const int second = roll();
    if (second <= 20) return 2;
    if (first <= 90) return second <= 40 ? 3 : 4;
    if (second <= 30) return 3;
    return second <= 40 ? 4 : 5;
}

int symbolOfMultiplier(int multiplier, bool advanced) {
    constexpr int kOrdinaryOffset = 8;
    constexpr int kAdvancedOffset = 11;
    return multiplier + (advanced ? kAdvancedOffset : kOrdinaryOffset);
}

int advancedPrice(int total) {
    constexpr int kStarsPerPCoin = 400;
    // Totals of 1 to 400 cost 2, and 401 costs 3.
    return (total - 1) / kStarsPerPCoin + 2;
}

}  // namespace slot
