#pragma once

#include <span>
#include <string>
#include <string_view>

/// MD5 digests (RFC 1321), for peers that sign with them. They are no protection for a secret.
class JavaMD5 {
public:
    static constexpr std::size_t kDigestSize = 16;
    static constexpr std::size_t kTextSize = 2 * kDigestSize + 1;

    /// The digest of the text up to its terminator.
    static void EncryptMD5(std::span<unsigned char, kDigestSize> digest, const char* text);

    /// The digest as 32 upper-case hexadecimal digits.
    static std::string EncryptMD5str(std::string_view data);
    /// The same digits and a terminator, written to `out`. Gives 2.
    static int EncryptMD5str(std::span<char, kTextSize> out, const unsigned char* data, int length);

    /// The digest of a file in lower case; the empty text when it is missing or empty.
    static std::string getFileMD5(const std::string& path);
};
