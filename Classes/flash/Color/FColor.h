#pragma once

#include <cstdint>

#include "Engine/Base/Color.h"

namespace flash {

class DocumentReader;

/// A colour transform: every channel is multiplied by a percentage, then offset.
///
/// Percentages are whole numbers and every conversion truncates, so 128 comes back as 127.
struct FColor {
    static constexpr int kFull = 100;
    static constexpr int kMaxOffset = 255;

    struct Channel {
        std::uint8_t multiplier = kFull;
        std::int16_t offset = 0;

        /// The multiplier on the scale from 0 to 255.
        std::uint8_t level() const { return static_cast<std::uint8_t>(multiplier * 255 / kFull); }
        void setLevel(std::uint8_t level) { multiplier = static_cast<std::uint8_t>(level * kFull / 255); }
        bool operator==(const Channel&) const = default;
    };

    Channel alpha, red, green, blue;

    static FColor read(DocumentReader& reader);
    /// Mixes `percent` of the colour in.
    static FColor tint(int percent, engine::Color color);
    /// The transform at share `t` of the way, with its multipliers held at 100.
    static FColor between(const FColor& from, const FColor& to, float t);

    std::uint8_t getOpacity() const { return alpha.level(); }
    void setOpacity(std::uint8_t opacity) { alpha.setLevel(opacity); }
    engine::Color getColor() const { return {red.level(), green.level(), blue.level()}; }
    void setColor(engine::Color color);

    /// Takes the multipliers to the scale of 255 and back, as setting a node to its own colour does.
    void requantize();

    bool hasOffset() const { return (alpha.offset | red.offset | green.offset | blue.offset) != 0; }

    /// The transformed colour; its channels may lie outside 0 to 1.
    engine::ColorFloat getDisplayColor4f(engine::ColorAlpha color) const;

    bool operator==(const FColor&) const = default;
};

std::int16_t clampOffset(int offset);

}  // namespace flash
