/*
 * Turns numbers into bytes and back, in big-endian order unless told otherwise.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>

namespace zqLib {

template <class Number>
using NumberBytes = std::array<unsigned char, sizeof(Number)>;

template <class Number>
NumberBytes<Number> toBytes(Number number, std::endian order = std::endian::big) {
    auto bytes = std::bit_cast<NumberBytes<Number>>(number);
    // On a little-endian machine the int 1 is stored as 1, 0, 0, 0 and leaves as 0, 0, 0, 1.
    if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

template <class Number>
Number fromBytes(NumberBytes<Number> bytes, std::endian order = std::endian::big) {
    if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}

}  // namespace zqLib
