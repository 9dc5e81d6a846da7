/*
 * Plain colour values in bytes or floats, opaque white unless told otherwise, with a product for
 * tinting one byte channel by another.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color&) const = default;
};

struct ColorAlpha {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Color rgb() const { return {r, g, b}; }
    bool operator==(const ColorAlpha&) const = default;
};

/// Channels from 0 to 1.
struct ColorFloat {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const ColorFloat&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// The product of two channels, with 255 standing for 1.
constexpr std::uint8_t multiplyChannels(std::uint8_t a, std::uint8_t b) {
    // The product is an int, so 255 * 255 fits; the division rounds down: 128 and 128 give 16384 /
    // 255 = 64.
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace engine
