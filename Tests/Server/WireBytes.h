/*
 * Turns hexadecimal text, a filled stream writer or a record into a plain vector of bytes, so that
 * what was written can be compared byte by byte, and hands such a vector back to a record for
 * reading.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZQLib/Stream/ZQDynamicByteBufferWriter.h"

using Bytes = std::vector<unsigned char>;

/// Pairs of hexadecimal digits; blanks are for the reader.
inline Bytes hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    // The text "0a ff" is "0aff" by now, and gives 0x0a and then 0xff.
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline Bytes bytesOf(zqLib::ZQDynamicByteBufferWriter& writer) {
    const auto bytes = writer.getByteBuffer()->bytes();
    return {bytes.begin(), bytes.end()};
}

/// The bytes of a record, or of a message's body.
template <class T>
Bytes wireForm(T& value) {
    zqLib::ZQDynamicByteBufferWriter writer;
    // Chosen at compile time: a type that has both writers is written with writeToByteBuffer.
    if constexpr (requires { value.writeToByteBuffer(&writer); })
        value.writeToByteBuffer(&writer);
    else
        value.writeDataToDynamicByteBuffer(&writer);
    return bytesOf(writer);
}

template <class Record>
bool readInto(Record& record, const Bytes& bytes) {
    return record.readByByteBuffer(zqLib::ZQByteBuffer::copyOf(bytes));
}
