/*
 * Converts between UTF-8 and code points with GLib, turning malformed bytes into replacement
 * characters instead of failing.
 */
#include "Engine/Text/Utf8.h"

#include <glib.h>

#include <array>

namespace engine::utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t replacement = U'\uFFFD';
    std::u32string characters;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // GLib reports broken or cut-off sequences as values that are no valid character.
        const bool valid = g_unichar_validate(character) != FALSE;
        characters += valid ? static_cast<char32_t>(character) : replacement;
        // After an error only one byte is skipped, so decoding resumes at the next good character:
        // "A", 0xFF, "B" gives three characters.
        text.remove_prefix(valid ? static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr)) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::size_t longestSequence = 6;
    std::string text;
    for (const char32_t character : characters) {
        std::array<char, longestSequence> bytes{};
        text.append(bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(character, bytes.data())));
    }
    return text;
}

}  // namespace engine::utf8
