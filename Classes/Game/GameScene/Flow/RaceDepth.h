#pragma once

/// The z orders of the race scene's children. Pop-ups and the tutorial's message go above all of them.
namespace race_depth {

inline constexpr int kBackground = -1;
inline constexpr int kHud = 0;
inline constexpr int kLapGauge = 1;
inline constexpr int kFirstRivalMarker = 30;  ///< less the racer's index
inline constexpr int kTrails = 31;
inline constexpr int kBubbles = 32;
inline constexpr int kBanners = 33;
inline constexpr int kNumbers = 34;
inline constexpr int kVerdict = 36;
inline constexpr int kThrownPieces = 66;
inline constexpr int kCover = 101;

}  // namespace race_depth
