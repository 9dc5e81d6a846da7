/*
 * Reads, builds, blends and applies colour transforms, with multipliers as whole percentages.
 * Computed offsets pass through `clampOffset`; those read from a document are taken as they are.
 */
#include "flash/Color/FColor.h"

#include <algorithm>

#include "flash/Format/DocumentReader.h"

namespace flash {

std::int16_t clampOffset(int offset) {
    return static_cast<std::int16_t>(std::clamp(offset, -FColor::kMaxOffset, FColor::kMaxOffset));
}

FColor FColor::read(DocumentReader& reader) {
    FColor color;
    // This is the stored order, alpha first and each multiplier before its offset.
    for (Channel* channel : {&color.alpha, &color.red, &color.green, &color.blue}) {
        channel->multiplier = reader.readChar();
        channel->offset = reader.readShort();
    }
    return color;
}

FColor FColor::tint(int percent, engine::Color color) {
    const int share = std::clamp(percent, 0, kFull);
    const auto mix = [share](int component) {
        // At 25 percent a component of 200 gives multiplier 75 and offset 50, so 255 becomes 191 +
        // 50 = 241. Alpha stays unchanged.
        return Channel{static_cast<std::uint8_t>(kFull - share), clampOffset(component * share / kFull)};
    };
    return {{}, mix(color.r), mix(color.g), mix(color.b)};
}

FColor FColor::between(const FColor& from, const FColor& to, float t) {
    const auto step = [t](int start, int end) {
        return static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * t);
    };
    const auto mix = [&step](Channel start, Channel end) {
        // Clamped before narrowing, as `t` is not limited: from 100 to 0 at 1.5 gives -50, which
        // would wrap to 206.
        const int multiplier = std::clamp(step(start.multiplier, end.multiplier), 0, kFull);
        return Channel{static_cast<std::uint8_t>(multiplier), clampOffset(step(start.offset, end.offset))};
    };
    return {mix(from.alpha, to.alpha), mix(from.red, to.red), mix(from.green, to.green),
            mix(from.blue, to.blue)};
}

void FColor::setColor(engine::Color color) {
    red.setLevel(color.r);
    green.setLevel(color.g);
    blue.setLevel(color.b);
}

// Each call can lose a little more: 50 becomes 49, then 48. Offsets are kept.
void FColor::requantize() {
    setColor(getColor());
    setOpacity(getOpacity());
}

engine::ColorFloat FColor::getDisplayColor4f(engine::ColorAlpha color) const {
    const auto apply = [](Channel channel, int component) {
        // Multiplying first keeps the fraction that 50 / 100 would lose: 200 at 50 percent with
        // offset 200 gives 300, or about 1.18.
        const int transformed = component * channel.multiplier / kFull + channel.offset;
        return static_cast<float>(transformed) / 255;
    };
    return {apply(red, color.r), apply(green, color.g), apply(blue, color.b), apply(alpha, color.a)};
}

}  // namespace flash
