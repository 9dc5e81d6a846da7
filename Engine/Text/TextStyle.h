#pragma once

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// How a text is set. Lengths are design units.
struct TextStyle {
    std::string fontName;
    float fontSize = 24;
    float boxWidth = 0;   ///< lines wrap at this width; 0 makes the box as wide as the text
    float boxHeight = 0;  ///< 0 makes the box as high as the text
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
