#pragma once

#include "ZQLib/Stream/ByteBase.h"

#include <memory>
#include <vector>

namespace zqLib {

/// Collects the fields of an outgoing packet, so that nobody has to know its size beforehand.
///
/// The fields become bytes either all at once (`getByteBuffer`) or piece by piece
/// (`setBytesListToByteBuffer`). Finish one run of pieces before asking for the bytes again.
class ZQDynamicByteBufferWriter : public engine::Object {
public:
    void put(unsigned char value);
    void putBoolean(bool value);
    void putShort(short value);
    void putInt(int value);
    void putLong(long long value);
    void putFloat(float value);
    void putDouble(double value);
    void putString(const ZQString* text);
    void putString(const ZQString& text) { putString(&text); }
    /// An int32 count and the bytes. The array is shared, not copied.
    void putBytes(ZQPtrArray<unsigned char> bytes);
    void putBytes(int count, std::unique_ptr<unsigned char[]> bytes);

    /// Inserts before the item at the index. A negative index counts from the end, where -1 appends;
    /// one beyond either end stands for that end.
    void putShort(int index, short value);
    void putInt(int index, int value);

    /// Replaces the item at the index, if there is one.
    void setShort(int index, short value);
    void setInt(int index, int value);

    /// The size of all items on the wire.
    int size() const { return size_; }

    /// An autoreleased buffer with every item, ready to be read; null when there are none.
    ZQByteBuffer* getByteBuffer();

    /// Fills the buffer from where the last call stopped. False means that more remains.
    bool setBytesListToByteBuffer(ZQByteBuffer* buffer);

    const std::vector<ZQPtr<ByteBase>>& getBytesList() const { return items_; }
    void clear();

private:
    void append(ByteBase* item);
    void insert(int index, ByteBase* item);
    void replace(int index, ByteBase* item);

    std::vector<ZQPtr<ByteBase>> items_;
    std::size_t cursor_ = 0;
    int size_ = 0;
};

}  // namespace zqLib
