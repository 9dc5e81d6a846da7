/*
 * Reads a font description line by line into tables of glyphs and kernings, and looks characters
 * up in them. `parse` tells the kinds of line apart by their first word and gets each value
 * through `field`, mostly by way of `number`. A missing number reads as 0 and does not stop the
 * reading; whether the font is usable is decided once, at the end.
 */
#include "Engine/Text/BitmapFont.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// The value of `key=value` or `key="value"` in a line; empty when the key is absent.
std::string_view field(std::string_view line, std::string_view key) {
    // The space and the equals sign bound the key, so that `x` does not match `xoffset`.
    const std::string marker = " " + std::string(key) + "=";
    const auto start = line.find(marker);
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start + marker.size());
    // A bare value ends at a space, at the carriage return of a CRLF line, or with the line.
    if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \r"));
    line.remove_prefix(1);
    // A quoted value may hold spaces, as file names do; without a closing quote it runs to the end
    // of the line.
    return line.substr(0, line.find('"'));
}

int number(std::string_view line, std::string_view key) {
    const std::string_view digits = field(line, key);
    int value = 0;
    // Reads as far as the digits go: "-3" gives -3 and "12a" gives 12. Text without a leading
    // number, or a number too large for an int, leaves the 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

char32_t character(std::string_view line, std::string_view key) {
    return static_cast<char32_t>(number(line, key));
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Skips the line feed as well, which the last line may lack; hence the limit.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.starts_with("common ")) {
            font.lineHeight_ = number(line, "lineHeight");
        } else if (line.starts_with("page ") && number(line, "id") == 0) {
            font.pictureFile_ = field(line, "file");
        } else if (line.starts_with("char ")) {
            // A repeated character replaces the earlier one.
            font.glyphs_[character(line, "id")] = {number(line, "x"),       number(line, "y"),
                                                   number(line, "width"),   number(line, "height"),
                                                   number(line, "xoffset"), number(line, "yoffset"),
                                                   number(line, "xadvance")};
        } else if (line.starts_with("kerning ")) {
            font.kernings_[{character(line, "first"), character(line, "second")}] = number(line, "amount");
        }
    }
    if (font.pictureFile_.empty() || font.lineHeight_ <= 0) return std::nullopt;
    return font;
}

// The pointer leads into the font's own table, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
