#pragma once

#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// Shapes, wraps and paints UTF-8 text. Invalid bytes show as replacement characters.
///
/// Whatever font a style names, it is set in the house face, with fallbacks for Thai and Chinese; only the
/// names of the installed faces themselves choose another first face. Lines break at the same places at every
/// resolution. A text with more lines than its box holds, or a word wider than it, is set smaller until it
/// fits, within reason; nothing is ever cut off at the box's edge.
namespace engine::typesetter {

/// Distance between baselines, as a multiple of the font size.
inline constexpr float kLineSpacing = 1.25f;

struct Metrics {
    float width = 0;     ///< of the longest line
    float height = 0;    ///< of all lines; an empty text still has one
    float fontSize = 0;  ///< after shrinking to fit
    int lineCount = 0;
};

/// White glyphs, to be coloured by the vertices that show them.
struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;                    ///< pixels from the box's left edge to the bitmap's
    int top = 0;                     ///< pixels from the box's top edge down to the bitmap's
    std::vector<std::uint8_t> rgba;  ///< premultiplied, top row first; empty when there is no ink
};

Metrics measure(std::string_view text, const TextStyle& style);
Bitmap paint(std::string_view text, const TextStyle& style, float pixelsPerUnit);

/// Reads the system's catalogue of fonts, which the first text set on any thread would otherwise wait for.
/// Safe on any thread, alongside texts being set on others.
void readFontCatalogue();

}  // namespace engine::typesetter
