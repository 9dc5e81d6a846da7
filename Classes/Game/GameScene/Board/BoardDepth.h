#pragma once

/// The z orders of what lies on the board.
namespace boardDepth {

inline constexpr int kBackground = 0;
inline constexpr int kLinkBackground = 1;
inline constexpr int kPiece = 25;
inline constexpr int kLinkLine = 50;
inline constexpr int kLinkRing = 52;
inline constexpr int kSwellingPiece = 65;
inline constexpr int kLightning = 66;
inline constexpr int kTappedPiece = 67;
inline constexpr int kEffect = 75;
inline constexpr int kFlyingPiece = 100;

}  // namespace boardDepth
