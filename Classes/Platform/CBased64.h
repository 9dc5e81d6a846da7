#pragma once

#include <string>

/// Standard Base64, with a decoder that never fails: it stops at the first character outside the alphabet.
class CBased64 {
public:
    static std::string encode(const unsigned char* data, unsigned int length);
    static std::string decode(const unsigned char* text, unsigned int length);
    static std::string decode(const std::string& text);
    static bool is_base64(unsigned char character);
};
