/*
 * Encodes and decodes Base64 on top of the engine's strict codec, adding tolerance for text that
 * is cut short or unpadded.
 */
#include "Platform/CBased64.h"

#include <algorithm>

#include "Engine/Files/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kCharactersInGroup = 4;
constexpr std::size_t kBytesInGroup = 3;

}  // namespace

std::string CBased64::encode(const unsigned char* data, unsigned int length) {
    return engine::base64::encode({reinterpret_cast<const char*>(data), length});
}

std::string CBased64::decode(const unsigned char* text, unsigned int length) {
    std::string digits(text, std::find_if_not(text, text + length, is_base64));
    // Each digit holds 6 bits, so only whole bytes count. "TWE=" stops at "=" with 3 digits, which
    // make 3 * 3 / 4 = 2 bytes; filled up to "TWEA" it decodes to 3, and the cut leaves "Ma".
    const std::size_t wholeBytes = digits.size() * kBytesInGroup / kCharactersInGroup;

    // Filled up with zero bits, any last group is one that the strict decoder takes.
    while (digits.size() % kCharactersInGroup != 0)
        digits += kAlphabet.front();
    return engine::base64::decode(digits).value_or("").substr(0, wholeBytes);
}

std::string CBased64::decode(const std::string& text) {
    return decode(reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<unsigned int>(text.size()));
}

bool CBased64::is_base64(unsigned char character) {
    return kAlphabet.find(static_cast<char>(character)) != std::string_view::npos;
}
