/*
 * Converts between bytes and Base64 text through libsodium.
 */
#include "Engine/Files/Base64.h"

#include <sodium.h>

namespace engine::base64 {

std::string encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminator
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.empty()) return std::string();
    // Each libsodium variant is strict about padding, one demanding it and the other refusing it,
    // so the text decides: "QQ==" and "QQ" both give "A".
    const bool padded = text.find('=') != std::string_view::npos;
    // Decoded bytes are fewer than the characters, so this is room enough; the surplus is cut off
    // below.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(
            reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), " \t\r\n",
            &length, nullptr,
            padded ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace engine::base64
