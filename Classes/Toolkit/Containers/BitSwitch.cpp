/*
 * Maps a switch number to a byte and a bit within it; every access goes through byteOf, whose null
 * for a number out of range makes reading give off and writing do nothing.
 */
#include "Toolkit/Containers/BitSwitch.h"

void BitSwitch::init(int size, const Bytes& source) {
    size_ = size;
    bytes_ = source;
    // Rounds up to whole bytes: 8 switches take 1 byte, 9 take (9 - 1) / 8 + 1 = 2.
    if (!bytes_) bytes_ = Bytes::allocate(size > 0 ? (size - 1) / kBitsPerByte + 1 : 0);
}

void BitSwitch::setAll(bool on) {
    std::ranges::fill(bytes_, static_cast<signed char>(on ? ~0 : 0));
}

bool BitSwitch::isAllTrue() const {
    for (int index = 0; index < size_; ++index) {
        if (!isSwitch(index)) return false;
    }
    return true;
}

std::string BitSwitch::toString() const {
    std::string text = "BitSwitch::toString : ";
    for (const signed char byte : bytes_)
        text += std::to_string(byte) + ", ";
    return text;
}

bool BitSwitch::getBit(const signed char* byte, int bit) {
    return byte && isBit(bit) && (*byte & (1 << bit)) != 0;
}

void BitSwitch::setBit(signed char* byte, int bit, bool on) {
    if (byte && isBit(bit)) *byte = static_cast<signed char>(on ? *byte | (1 << bit) : *byte & ~(1 << bit));
}

signed char* BitSwitch::byteOf(int index) const {
    // Switch 10 lies in byte 1, as bit 2.
    return index >= 0 && index < getMaxLength() ? bytes_.data() + index / kBitsPerByte : nullptr;
}
