#pragma once

#include "ZQLib/ZQString.h"

#include <span>
#include <string>
#include <vector>

namespace zqLib {

/// The buffer in which packets are built and decoded: big-endian numbers, and strings that follow
/// their int32 length.
///
/// Reads end at the limit and writes at the capacity. One that does not fit moves nothing, gives 0 or
/// the empty text, and sets a failure that stays. So read a whole record, then test `failed()` before
/// trusting any of it.
class ZQByteBuffer : public engine::Object {
public:
    explicit ZQByteBuffer(int capacity);
    /// Wraps storage that stays the caller's.
    ZQByteBuffer(unsigned char* bytes, int length);
    ZQByteBuffer(const ZQByteBuffer&) = delete;
    ZQByteBuffer& operator=(const ZQByteBuffer&) = delete;

    static ZQByteBuffer* allocate(int capacity);
    /// An autoreleased buffer with a copy of the bytes, ready to be read.
    static ZQByteBuffer* copyOf(std::span<const unsigned char> bytes);

    bool failed() const { return failed_; }
    /// For decoders that meet a value they cannot accept.
    void fail() { failed_ = true; }
    void clearFailure() { failed_ = false; }

    int position() const { return position_; }
    ZQByteBuffer* position(int position);
    int limit() const { return limit_; }
    int capacity() const { return static_cast<int>(storage_.size()); }
    /// The room left for writing. For reading, see `unread()`.
    int remaining() const { return capacity() - position_; }
    /// The number of bytes from the position to the limit.
    int unread() const { return std::max(limit_ - position_, 0); }
    std::span<const unsigned char> unreadBytes() const { return storage_.subspan(position_, unread()); }
    /// Everything from the start to the limit.
    std::span<const unsigned char> bytes() const { return storage_.first(limit_); }
    unsigned char* getBuf() const { return storage_.data(); }
    unsigned char* array() const { return getBuf(); }

    /// Turns a written buffer into one to read.
    ZQByteBuffer* flip();
    ZQByteBuffer* rewind();
    /// Starts afresh, without a failure.
    ZQByteBuffer* clear();
    /// Moves the unread bytes to the start, so that more can be written behind them.
    ZQByteBuffer* compact();

    ZQByteBuffer* put(unsigned char value);
    ZQByteBuffer* putShort(short value);
    ZQByteBuffer* putInt(int value);
    ZQByteBuffer* putLong(long long value);
    ZQByteBuffer* putFloat(float value);
    ZQByteBuffer* putDouble(double value);
    ZQByteBuffer* putString(const unsigned char* bytes, int count);

    /// Raw bytes, without a count before them.
    ZQByteBuffer* putBytes(std::span<const unsigned char> bytes);
    ZQByteBuffer* put(const unsigned char* bytes, int count);
    ZQByteBuffer* put(const unsigned char* bytes, int offset, int count);
    ZQByteBuffer* put(const ZQPtrArray<unsigned char>& bytes);
    /// The other buffer's bytes from its start, up to the smaller of the two limits.
    ZQByteBuffer* put(const ZQByteBuffer* other);

    /// Restarts the buffer with as many of the bytes as fit before the limit.
    ZQByteBuffer* copyDataBy(const unsigned char* bytes, int count);
    ZQByteBuffer* copyDataBy(const ZQByteBuffer* other);

    /// Writes at an index; the position stays.
    ZQByteBuffer* put(int index, unsigned char value);
    ZQByteBuffer* put(int index, const unsigned char* bytes, int count);
    ZQByteBuffer* put(int index, const ZQPtrArray<unsigned char>& bytes);
    ZQByteBuffer* put(int index, const ZQByteBuffer* other);
    ZQByteBuffer* putShort(int index, short value);
    ZQByteBuffer* putInt(int index, int value);
    ZQByteBuffer* putLong(int index, long long value);
    ZQByteBuffer* putString(int index, const unsigned char* bytes, int count);

    unsigned char get();
    /// True for the byte 1 only.
    bool getBool();
    short getShort();
    int getInt();
    long long getLong();
    float getFloat();
    /// The text ends at the first NUL among its bytes.
    std::string getString();

    /// Reads the int32 count of a list whose elements take at least `elementSize` bytes each.
    /// A negative count gives 0; one that the unread bytes cannot hold gives 0 and fails.
    int getCount(int elementSize = 1);
    /// Checks a count that was read in another form, like `getCount`.
    int checkCount(int count, int elementSize = 1);

    /// Copies out the next bytes. Asking for more than are left before the limit moves nothing and
    /// logs a failed assertion, besides setting the failure.
    ZQByteBuffer* get(unsigned char* out, int count);
    ZQByteBuffer* get(const ZQPtrArray<unsigned char>& out);

    /// Reads at an index; the position stays.
    unsigned char get(int index);
    bool getBool(int index);
    short getShort(int index);
    int getInt(int index);
    long long getLong(int index);
    float getFloat(int index);
    std::string getString(int index);

    /// Logs the bytes as a table of hexadecimal digits.
    void descript() const;
    /// The bytes as decimal numbers joined by "+".
    std::string bufConvertToString() const;
    /// The inverse of `bufConvertToString`.
    static ZQByteBuffer* stringConvertToZQByteBuf(const char* text, int length);

private:
    template <class Number>
    Number getNumber();
    template <class Access>
    auto at(int index, Access access);
    /// Copies bytes that are known to be there.
    void take(unsigned char* out, int count);

    std::vector<unsigned char> owned_;
    std::span<unsigned char> storage_;
    int position_ = 0;
    int limit_;
    bool failed_ = false;
};

}  // namespace zqLib
