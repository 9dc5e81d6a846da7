#pragma once

#include <cstdint>
#include <string>

/// A reward in words, such as "100 stars". Empty for a type that has none, and for an unknown item.
std::string rewardText(int type, int itemID, std::int64_t amount);
