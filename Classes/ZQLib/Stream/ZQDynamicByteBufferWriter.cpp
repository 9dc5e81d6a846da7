/*
 * Keeps a packet's fields as a list of items and turns them into bytes on request. Adding,
 * inserting and replacing keep the total size in step, which lets getByteBuffer allocate once.
 * Filling buffers piece by piece uses a cursor into the same list, so leave the items alone until
 * such a run has returned true.
 */
#include "ZQLib/Stream/ZQDynamicByteBufferWriter.h"

namespace zqLib {
namespace {

using enum NumberTypeEnum;

template <NumberTypeEnum Kind, class T>
ByteBase* number(T value) {
    return NEW<NumberType<T, Kind>>(value);
}

}  // namespace

void ZQDynamicByteBufferWriter::put(unsigned char value) {
    append(number<Byte>(value));
}
void ZQDynamicByteBufferWriter::putBoolean(bool value) {
    append(number<Boolean>(value));
}
void ZQDynamicByteBufferWriter::putShort(short value) {
    append(number<Short>(value));
}
void ZQDynamicByteBufferWriter::putInt(int value) {
    append(number<Int>(value));
}
void ZQDynamicByteBufferWriter::putLong(long long value) {
    append(number<Long>(value));
}
void ZQDynamicByteBufferWriter::putFloat(float value) {
    append(number<Float>(value));
}
void ZQDynamicByteBufferWriter::putDouble(double value) {
    append(number<Double>(value));
}
void ZQDynamicByteBufferWriter::putString(const ZQString* text) {
    append(StringType::create(text));
}
void ZQDynamicByteBufferWriter::putBytes(ZQPtrArray<unsigned char> bytes) {
    append(ByteArrayType::create(std::move(bytes)));
}

void ZQDynamicByteBufferWriter::putBytes(int count, std::unique_ptr<unsigned char[]> bytes) {
    putBytes(NEW<ZQArrayBase<unsigned char>>(count, std::move(bytes)));
}

void ZQDynamicByteBufferWriter::putShort(int index, short value) {
    insert(index, number<Short>(value));
}
void ZQDynamicByteBufferWriter::putInt(int index, int value) {
    insert(index, number<Int>(value));
}
void ZQDynamicByteBufferWriter::setShort(int index, short value) {
    replace(index, number<Short>(value));
}
void ZQDynamicByteBufferWriter::setInt(int index, int value) {
    replace(index, number<Int>(value));
}

ZQByteBuffer* ZQDynamicByteBufferWriter::getByteBuffer() {
    if (size_ < 1) return nullptr;
    ZQByteBuffer* buffer = ZQByteBuffer::allocate(size_);
    for (const auto& item : items_)
        item->setToByteBuffer(buffer);
    // The buffer has exactly the size of the items, so its limit is already right and rewinding is
    // enough.
    return buffer->rewind();
}

bool ZQDynamicByteBufferWriter::setBytesListToByteBuffer(ZQByteBuffer* buffer) {
    if (!buffer) return true;
    for (; cursor_ < items_.size(); ++cursor_) {
        // An item that reports false keeps the cursor on itself, and the next call goes on with
        // that item in the buffer it is given.
        if (!items_[cursor_]->setToByteBuffer(buffer)) return false;
    }
    // Back to the first item, so that the next call starts a new run.
    cursor_ = 0;
    return true;
}

void ZQDynamicByteBufferWriter::clear() {
    items_.clear();
    cursor_ = 0;
    size_ = 0;
}

void ZQDynamicByteBufferWriter::append(ByteBase* item) {
    insert(-1, item);
}

void ZQDynamicByteBufferWriter::insert(int index, ByteBase* item) {
    const int count = static_cast<int>(items_.size());
    // With 3 items, -1 gives 3 and appends, -2 gives 2 and goes before the last, and -9 is raised
    // to 0.
    items_.emplace(items_.begin() + std::clamp(index < 0 ? count + 1 + index : index, 0, count), item);
    size_ += item->size();
}

void ZQDynamicByteBufferWriter::replace(int index, ByteBase* item) {
    if (index < 0 || std::cmp_greater_equal(index, items_.size())) return;
    // The old item's size is needed, so this comes before the replacement. An int in place of a
    // short adds 2 to the total.
    size_ += item->size() - items_[index]->size();
    items_[index] = item;
}

}  // namespace zqLib
