#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The glyph table of a font drawn in one picture, read from the text ".fnt" format.
class BitmapFont {
public:
    /// Pixels; y grows downwards, in the picture and from the top of the line.
    struct Glyph {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int advance = 0;
    };

    /// Empty unless the text names a picture and a line height.
    static std::optional<BitmapFont> parse(std::string_view text);

    /// Relative to the font file.
    [[nodiscard]] const std::string& pictureFile() const { return pictureFile_; }
    [[nodiscard]] int lineHeight() const { return lineHeight_; }

    /// Null for a character that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    [[nodiscard]] int kerning(char32_t first, char32_t second) const;

private:
    std::string pictureFile_;
    int lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

}  // namespace engine
