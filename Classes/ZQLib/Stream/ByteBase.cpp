/*
 * Writes a byte array as its count and then its bytes, and remembers between calls how far it got,
 * so that the field can span buffers.
 */
#include "ZQLib/Stream/ByteBase.h"

namespace zqLib {
namespace {

constexpr int kCountSize = sizeof(int);

}  // namespace

ByteArrayType* ByteArrayType::create(ZQPtrArray<unsigned char> bytes) {
    return NEW<ByteArrayType>(std::move(bytes));
}

int ByteArrayType::size() const {
    return kCountSize + bytes_.size();
}

bool ByteArrayType::setToByteBuffer(ZQByteBuffer* buffer) {
    if (buffer->remaining() < kCountSize) return false;
    if (std::exchange(countPending_, false)) buffer->putInt(bytes_.size());

    // Ten bytes into room for 8: the count and 4 bytes go now, 6 in the next call.
    const int count = std::min(bytes_.size() - written_, buffer->remaining());
    buffer->put(bytes_.data(), written_, count);
    written_ += count;
    if (written_ < bytes_.size()) return false;

    written_ = 0;
    countPending_ = true;
    return true;
}

StringType* StringType::create(const ZQString* text) {
    return NEW<StringType>(text);
}

}  // namespace zqLib
