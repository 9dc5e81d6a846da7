#pragma once

#include <optional>

namespace engine {

/// The values are OpenGL's, which is also how data files write them.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// The factor that a number from a data file stands for.
constexpr std::optional<BlendFactor> blendFactorFromNumber(int number) {
    const auto factor = static_cast<BlendFactor>(number);
    if (factor == BlendFactor::Zero || factor == BlendFactor::One ||
        (factor >= BlendFactor::SourceColor && factor <= BlendFactor::OneMinusDestinationColor))
        return factor;
    return std::nullopt;
}

/// How a premultiplied colour is combined with what is already on the screen. The default paints over it.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendMultiply{BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendScreen{BlendFactor::OneMinusDestinationColor, BlendFactor::One};

}  // namespace engine
