#pragma once

#include <map>

namespace localserver {

class Catalog;

/// Percent, on a player's first P-coin pack.
inline constexpr int kFirstPurchaseBonus = 100;

/// Pack id to bonus in percent, for the packs of one money. It grows with the pack.
std::map<int, int> packBonuses(const Catalog& catalog, int moneyType);

}  // namespace localserver
