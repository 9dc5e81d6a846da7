#pragma once

#include "ZQLib/Stream/ZQByteBuffer.h"
#include "ZQLib/Stream/ZQDynamicByteBufferWriter.h"

/// The protocol's strings, booleans and counted arrays.
///
/// An array is an int32 count and its elements. A count of 0 or less reads back as a holder without an
/// array. So does a count that the packet cannot hold, which also sets the buffer's failure.
namespace zqLib {

void StringToByteBuffer(const ZQString& text, ZQByteBuffer* buffer);
ZQString StringByByteBuffer(ZQByteBuffer* buffer);

void BooleanToByteBuffer(bool value, ZQByteBuffer* buffer);
bool BooleanByByteBuffer(ZQByteBuffer* buffer);

void ByteArrayToByteBuffer(const ZQPtrArray<unsigned char>& array, ZQByteBuffer* buffer);
void ShortArrayToByteBuffer(const ZQPtrArray<short>& array, ZQDynamicByteBufferWriter* writer);
void IntArrayToByteBuffer(const ZQPtrArray<int>& array, ZQDynamicByteBufferWriter* writer);
void LongArrayToByteBuffer(const ZQPtrArray<long long>& array, ZQDynamicByteBufferWriter* writer);
void FloatArrayToByteBuffer(const ZQPtrArray<float>& array, ZQDynamicByteBufferWriter* writer);

ZQPtrArray<unsigned char> ByteArrayByByteBuffer(ZQByteBuffer* buffer);
ZQPtrArray<short> ShortArrayByByteBuffer(ZQByteBuffer* buffer);
ZQPtrArray<int> IntArrayByByteBuffer(ZQByteBuffer* buffer);
ZQPtrArray<long long> LongArrayByByteBuffer(ZQByteBuffer* buffer);
ZQPtrArray<float> FloatArrayByByteBuffer(ZQByteBuffer* buffer);

/// A bit number outside 0 to 31 changes nothing and is never set.
int setBit(int value, int bit, bool on);
bool checkBit(int value, int bit);

}  // namespace zqLib
