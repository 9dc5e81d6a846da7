/*
 * Moves numbers, strings and raw bytes in and out of one block of storage, either owned or
 * borrowed. Writes end in putBytes, which checks the room up to the capacity, while reads check
 * the bytes up to the limit. Both advance the same position, so a buffer that was written needs
 * flip before it is read. The indexed forms borrow that position through at and put it back.
 */
#include "ZQLib/Stream/ZQByteBuffer.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "ZQLib/Stream/ByteOrder.h"

#include <cstring>

namespace zqLib {
namespace {

// Null or a count below 1 becomes an empty span, so such input adds no bytes; casting -1 directly
// would give a huge size.
std::span<const unsigned char> spanOf(const unsigned char* bytes, int count) {
    if (!bytes || count <= 0) return {};
    return {bytes, static_cast<std::size_t>(count)};
}

}  // namespace

// Relies on the declaration order of the members: the vector must exist before the span over it,
// and the span before the limit is taken from it.
ZQByteBuffer::ZQByteBuffer(int capacity)
    : owned_(std::max(capacity, 0)), storage_(owned_), limit_(this->capacity()) {}

ZQByteBuffer::ZQByteBuffer(unsigned char* bytes, int length)
    : storage_(bytes, spanOf(bytes, length).size()), limit_(capacity()) {}

ZQByteBuffer* ZQByteBuffer::allocate(int capacity) {
    return NEW<ZQByteBuffer>(capacity);
}

ZQByteBuffer* ZQByteBuffer::copyOf(std::span<const unsigned char> bytes) {
    return allocate(static_cast<int>(bytes.size()))->putBytes(bytes)->flip();
}

template <class Number>
Number ZQByteBuffer::getNumber() {
    NumberBytes<Number> bytes{};
    // When too few bytes are left, the array keeps its zeros and the number comes out as 0.
    if (checkCount(sizeof(Number)) > 0) take(bytes.data(), static_cast<int>(sizeof(Number)));
    return fromBytes<Number>(bytes);
}

// Runs an ordinary access from another position, then restores the old one. With a capacity of 8,
// the indexes -1 and 9 both start at 8, where no number can be written or read.
template <class Access>
auto ZQByteBuffer::at(int index, Access access) {
    // From the very end nothing fits, which is how an index outside the storage must behave too.
    const int saved = std::exchange(position_, index < 0 ? capacity() : std::min(index, capacity()));
    auto result = access();
    position_ = saved;
    return result;
}

ZQByteBuffer* ZQByteBuffer::position(int position) {
    if (position < 0 || position > capacity())
        fail();
    else
        position_ = position;
    return this;
}

ZQByteBuffer* ZQByteBuffer::flip() {
    // The limit has to take the position before rewind sets it to 0: after 6 written bytes,
    // reading covers indexes 0 to 5.
    limit_ = position_;
    return rewind();
}

ZQByteBuffer* ZQByteBuffer::rewind() {
    position_ = 0;
    return this;
}

ZQByteBuffer* ZQByteBuffer::clear() {
    limit_ = capacity();
    clearFailure();
    return rewind();
}

ZQByteBuffer* ZQByteBuffer::compact() {
    // The tail must be taken while position and limit still mark it. With capacity 16, position 10
    // and limit 14, four bytes move to the start and writing goes on at 4.
    const auto tail = unreadBytes();
    limit_ = capacity();
    return rewind()->putBytes(tail);
}

ZQByteBuffer* ZQByteBuffer::putBytes(std::span<const unsigned char> bytes) {
    if (std::cmp_greater(bytes.size(), remaining())) {
        fail();
    } else if (!bytes.empty()) {
        // The ranges may overlap, since compact passes bytes of this same storage. Empty input is
        // kept out because at the capacity there is no element to index.
        std::memmove(&storage_[position_], bytes.data(), bytes.size());
        position_ += static_cast<int>(bytes.size());
    }
    return this;
}

ZQByteBuffer* ZQByteBuffer::put(unsigned char value) {
    return putBytes(toBytes(value));
}
ZQByteBuffer* ZQByteBuffer::putShort(short value) {
    return putBytes(toBytes(value));
}
ZQByteBuffer* ZQByteBuffer::putInt(int value) {
    return putBytes(toBytes(value));
}
ZQByteBuffer* ZQByteBuffer::putLong(long long value) {
    return putBytes(toBytes(value));
}
ZQByteBuffer* ZQByteBuffer::putFloat(float value) {
    return putBytes(toBytes(value));
}
ZQByteBuffer* ZQByteBuffer::putDouble(double value) {
    return putBytes(toBytes(value));
}

ZQByteBuffer* ZQByteBuffer::putString(const unsigned char* bytes, int count) {
    const auto text = spanOf(bytes, count);
    // Count and text are checked as one, so a count is never left without its bytes. A text of 5
    // bytes needs 9.
    if (std::cmp_greater(sizeof(int) + text.size(), remaining())) {
        fail();
        return this;
    }
    return putInt(static_cast<int>(text.size()))->putBytes(text);
}

ZQByteBuffer* ZQByteBuffer::put(const unsigned char* bytes, int count) {
    return putBytes(spanOf(bytes, count));
}

ZQByteBuffer* ZQByteBuffer::put(const unsigned char* bytes, int offset, int count) {
    return bytes ? put(bytes + offset, count) : this;
}

ZQByteBuffer* ZQByteBuffer::put(const ZQPtrArray<unsigned char>& bytes) {
    return put(bytes.data(), bytes.size());
}

ZQByteBuffer* ZQByteBuffer::put(const ZQByteBuffer* other) {
    return put(other->getBuf(), std::min(limit_, other->limit_));
}

ZQByteBuffer* ZQByteBuffer::copyDataBy(const unsigned char* bytes, int count) {
    // The limit never exceeds the capacity, so after the rewind the bytes fit: 20 bytes with a
    // limit of 8 copy the first 8.
    return rewind()->put(bytes, std::min(count, limit_));
}

ZQByteBuffer* ZQByteBuffer::copyDataBy(const ZQByteBuffer* other) {
    return rewind()->put(other);
}

ZQByteBuffer* ZQByteBuffer::put(int index, unsigned char value) {
    return at(index, [&] { return put(value); });
}
ZQByteBuffer* ZQByteBuffer::put(int index, const unsigned char* bytes, int count) {
    return at(index, [&] { return put(bytes, count); });
}
ZQByteBuffer* ZQByteBuffer::put(int index, const ZQPtrArray<unsigned char>& bytes) {
    return at(index, [&] { return put(bytes); });
}
ZQByteBuffer* ZQByteBuffer::put(int index, const ZQByteBuffer* other) {
    return at(index, [&] { return put(other); });
}
ZQByteBuffer* ZQByteBuffer::putShort(int index, short value) {
    return at(index, [&] { return putShort(value); });
}
ZQByteBuffer* ZQByteBuffer::putInt(int index, int value) {
    return at(index, [&] { return putInt(value); });
}
ZQByteBuffer* ZQByteBuffer::putLong(int index, long long value) {
    return at(index, [&] { return putLong(value); });
}
ZQByteBuffer* ZQByteBuffer::putString(int index, const unsigned char* bytes, int count) {
    return at(index, [&] { return putString(bytes, count); });
}

void ZQByteBuffer::take(unsigned char* out, int count) {
    std::copy_n(&storage_[position_], count, out);
    position_ += count;
}

ZQByteBuffer* ZQByteBuffer::get(unsigned char* out, int count) {
    if (count <= 0) return this;
    // A caller that asks for more than is there has sized its read wrongly, so each one is reported.
    if (ENGINE_ASSERT(count <= unread(), "out of index !!!"))
        take(out, count);
    else
        fail();
    return this;
}

ZQByteBuffer* ZQByteBuffer::get(const ZQPtrArray<unsigned char>& out) {
    return get(out.data(), out.size());
}

unsigned char ZQByteBuffer::get() {
    return getNumber<unsigned char>();
}
bool ZQByteBuffer::getBool() {
    return get() == 1;
}
short ZQByteBuffer::getShort() {
    return getNumber<short>();
}
int ZQByteBuffer::getInt() {
    return getNumber<int>();
}
long long ZQByteBuffer::getLong() {
    return getNumber<long long>();
}
float ZQByteBuffer::getFloat() {
    return getNumber<float>();
}

std::string ZQByteBuffer::getString() {
    const int count = getCount();
    // The position moves past all counted bytes, even those behind a NUL: of the five bytes a, b,
    // NUL, c, d the text is "ab", yet the next read starts after d.
    const auto text = unreadBytes().first(count);
    position_ += count;
    return {text.begin(), std::find(text.begin(), text.end(), 0)};
}

int ZQByteBuffer::getCount(int elementSize) {
    return checkCount(getInt(), elementSize);
}

int ZQByteBuffer::checkCount(int count, int elementSize) {
    // Dividing avoids the overflow that count times size could have. With 10 unread bytes and
    // elements of 4, a count of 2 passes and 3 fails. A negative count passes the comparison and
    // is raised to 0.
    if (count <= unread() / std::max(elementSize, 1)) return std::max(count, 0);
    // Logged only if no failure was set before, so one bad packet does not fill the log.
    if (!std::exchange(failed_, true))
        engine::logWarning("Assert failed: %s", "out of index !!!");  // the peer's fault, not ours
    return 0;
}

// Indexed reads stop at the limit, not the capacity: with a limit of 8, getInt works at 4 and
// fails at 6.
unsigned char ZQByteBuffer::get(int index) {
    return at(index, [this] { return get(); });
}
bool ZQByteBuffer::getBool(int index) {
    return at(index, [this] { return getBool(); });
}
short ZQByteBuffer::getShort(int index) {
    return at(index, [this] { return getShort(); });
}
int ZQByteBuffer::getInt(int index) {
    return at(index, [this] { return getInt(); });
}
long long ZQByteBuffer::getLong(int index) {
    return at(index, [this] { return getLong(); });
}
float ZQByteBuffer::getFloat(int index) {
    return at(index, [this] { return getFloat(); });
}
std::string ZQByteBuffer::getString(int index) {
    return at(index, [this] { return getString(); });
}

void ZQByteBuffer::descript() const {
    constexpr int kColumns = 16;
    std::string row;
    for (int column = 0; column < kColumns; ++column)
        row += engine::format("%02x ", column);
    for (int index = 0; index < limit_; ++index) {
        // Each multiple of 16 logs the row finished before it, the first being the column heads. A
        // limit of 20 gives three lines: heads, 16 bytes and 4 bytes.
        if (index % kColumns == 0) engine::logInfo("%s", std::exchange(row, {}).c_str());
        row += engine::format("%02x ", storage_[index]);
    }
    engine::logInfo("%s", row.c_str());
}

std::string ZQByteBuffer::bufConvertToString() const {
    std::string text;
    for (const unsigned char byte : bytes())
        text += (text.empty() ? "" : "+") + std::to_string(byte);
    return text;
}

ZQByteBuffer* ZQByteBuffer::stringConvertToZQByteBuf(const char* text, int length) {
    std::string_view rest(text, std::max(length, 0));
    // One byte for each number: "1+255+7" has two plus signs and needs 3.
    ZQByteBuffer* buffer = allocate(static_cast<int>(std::count(rest.begin(), rest.end(), '+')) + 1);
    while (!rest.empty()) {
        const std::string_view number = rest.substr(0, rest.find('+'));
        buffer->put(ZQString(std::string(number)).byteValue());
        rest.remove_prefix(std::min(number.size() + 1, rest.size()));
    }
    return buffer->flip();
}

}  // namespace zqLib
