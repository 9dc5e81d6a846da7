#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace content {

/// Builds a big-endian file in memory, as the game's data streams read it.
class BinaryWriter {
public:
    BinaryWriter& int8(int value) { return integer(static_cast<std::uint32_t>(value), 1); }
    BinaryWriter& int16(int value) { return integer(static_cast<std::uint32_t>(value), 2); }
    BinaryWriter& int32(int value) { return integer(static_cast<std::uint32_t>(value), 4); }
    BinaryWriter& float32(double value) {
        return integer(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4);
    }
    BinaryWriter& boolean(bool value) { return int8(value ? 1 : 0); }

    /// The size of a collection, as an int32.
    BinaryWriter& count(std::size_t size) { return int32(static_cast<int>(size)); }

    /// An int16 byte length and the bytes.
    BinaryWriter& string(std::string_view text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            throw std::length_error("a text is longer than 32767 bytes");
        return int16(static_cast<int>(text.size())).raw(text);
    }

    BinaryWriter& raw(std::string_view bytes) {
        bytes_ += bytes;
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    BinaryWriter& integer(std::uint32_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes_ += static_cast<char>(value >> shift);
        return *this;
    }

    std::string bytes_;
};

}  // namespace content
