#pragma once

#include <string>

/// Where the documents of car parts lie. Each has a frame for every mode of a `Car`, and one more.
namespace carPart {

enum Type { Tire = 0, Body = 1, Head = 2, Special = 7 };

inline constexpr int kShopFrame = 0;    ///< the part by itself, within 200 x 200
inline constexpr int kLockedFrame = 4;  ///< its silhouette, for a part that the player does not own

bool isType(int type);
std::string folder(int type);
/// "car01_2.fl" for tire 2.
std::string file(int type, int id);

}  // namespace carPart
