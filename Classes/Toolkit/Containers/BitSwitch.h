#pragma once

#include <string>

#include "ZQLib/ZQPtrArray.h"

/// Switches packed eight to a byte, lowest bit first. One beyond the bytes is off and stays off.
class BitSwitch : public engine::Object, public zqLib::ZQProtocol {
public:
    using Bytes = zqLib::ZQPtrArray<signed char>;

    /// All off.
    explicit BitSwitch(int size) : BitSwitch(size, nullptr) {}
    /// These two share the bytes with the caller.
    explicit BitSwitch(const Bytes& bytes) : BitSwitch(bytes.size() * kBitsPerByte, bytes) {}
    BitSwitch(int size, const Bytes& bytes) { init(size, bytes); }

    bool isSwitch(int index) const { return getBit(byteOf(index), index % kBitsPerByte); }
    void setSwitch(int index, bool on) { setBit(byteOf(index), index % kBitsPerByte, on); }
    void setAll(bool on);
    /// Of the first `size` switches; spare bits do not count.
    bool isAllTrue() const;

    int size() const { return size_; }
    int getMaxLength() const { return bytes_.size() * kBitsPerByte; }
    const Bytes& getAllSwitchData() const { return bytes_; }
    std::string toString() const;

    static bool getBit(const signed char* byte, int bit);
    static void setBit(signed char* byte, int bit, bool on);

private:
    static constexpr int kBitsPerByte = 8;

    /// Without a source the bytes are new, and all off.
    void init(int size, const Bytes& source);

    static bool isBit(int bit) { return bit >= 0 && bit < kBitsPerByte; }
    signed char* byteOf(int index) const;

    Bytes bytes_;
    int size_ = 0;
};
