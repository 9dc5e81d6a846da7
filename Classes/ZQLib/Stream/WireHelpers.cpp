/*
 * Carries strings, booleans and counted arrays between C++ values and packet bytes. Byte arrays
 * and strings go straight into a fixed buffer, while arrays of wider numbers are appended to a
 * writer that grows; all of them are read back from a buffer. Two templates do most of the array
 * work, and their callers choose the element type by passing a member function. No return value
 * tells of a bad packet, so test the buffer's failure after reading.
 */
#include "ZQLib/Stream/WireHelpers.h"

#include <limits>

namespace zqLib {
namespace {

using Writer = ZQDynamicByteBufferWriter;

template <class T>
void writeArray(const ZQPtrArray<T>& array, Writer* writer, void (Writer::*put)(T)) {
    writer->putInt(array.size());
    for (const T element : array)
        (writer->*put)(element);
}

template <class T>
ZQPtrArray<T> readArray(ZQByteBuffer* buffer, T (ZQByteBuffer::*get)()) {
    // The count is checked against the unread bytes before anything is allocated: 1000 ints
    // announced with 40 bytes left give 0 here, not a 4000-byte array.
    const int count = buffer->getCount(sizeof(T));
    if (count == 0) return nullptr;
    ZQPtrArray<T> array = ZQPtrArray<T>::allocate(count);
    for (T& element : array)
        element = (buffer->*get)();
    return array;
}

int maskOf(int bit) {
    // The shift is unsigned so that bit 31 is well defined. For other numbers the mask 0 makes
    // setBit return its value unchanged and checkBit return false.
    return bit >= 0 && bit < std::numeric_limits<unsigned>::digits ? static_cast<int>(1U << bit) : 0;
}

}  // namespace

void StringToByteBuffer(const ZQString& text, ZQByteBuffer* buffer) {
    ByteArrayToByteBuffer(text.getBytes(), buffer);
}
ZQString StringByByteBuffer(ZQByteBuffer* buffer) {
    return buffer->getString();
}
void BooleanToByteBuffer(bool value, ZQByteBuffer* buffer) {
    buffer->put(static_cast<unsigned char>(value));
}
bool BooleanByByteBuffer(ZQByteBuffer* buffer) {
    return buffer->getBool();
}

void ByteArrayToByteBuffer(const ZQPtrArray<unsigned char>& array, ZQByteBuffer* buffer) {
    // Room for the count and the bytes is checked together: three bytes need 7 free, or nothing is
    // written.
    buffer->putString(array.data(), array.size());
}
void ShortArrayToByteBuffer(const ZQPtrArray<short>& array, Writer* writer) {
    writeArray(array, writer, &Writer::putShort);
}
void IntArrayToByteBuffer(const ZQPtrArray<int>& array, Writer* writer) {
    writeArray(array, writer, &Writer::putInt);
}
void LongArrayToByteBuffer(const ZQPtrArray<long long>& array, Writer* writer) {
    writeArray(array, writer, &Writer::putLong);
}
void FloatArrayToByteBuffer(const ZQPtrArray<float>& array, Writer* writer) {
    writeArray(array, writer, &Writer::putFloat);
}

ZQPtrArray<unsigned char> ByteArrayByByteBuffer(ZQByteBuffer* buffer) {
    return readArray<unsigned char>(buffer, &ZQByteBuffer::get);
}
ZQPtrArray<short> ShortArrayByByteBuffer(ZQByteBuffer* buffer) {
    return readArray<short>(buffer, &ZQByteBuffer::getShort);
}
ZQPtrArray<int> IntArrayByByteBuffer(ZQByteBuffer* buffer) {
    return readArray<int>(buffer, &ZQByteBuffer::getInt);
}
ZQPtrArray<long long> LongArrayByByteBuffer(ZQByteBuffer* buffer) {
    return readArray<long long>(buffer, &ZQByteBuffer::getLong);
}
ZQPtrArray<float> FloatArrayByByteBuffer(ZQByteBuffer* buffer) {
    return readArray<float>(buffer, &ZQByteBuffer::getFloat);
}

int setBit(int value, int bit, bool on) {
    // With value 5, turning bit 1 on gives 7 and turning bit 0 off gives 4.
    return on ? value | maskOf(bit) : value & ~maskOf(bit);
}

bool checkBit(int value, int bit) {
    return (value & maskOf(bit)) != 0;
}

}  // namespace zqLib
