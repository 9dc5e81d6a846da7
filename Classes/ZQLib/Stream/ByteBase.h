#pragma once

#include "ZQLib/Stream/ByteOrder.h"
#include "ZQLib/Stream/ZQByteBuffer.h"

namespace zqLib {

/// One field of an outgoing packet, which can write itself into one buffer or across several.
class ByteBase : public engine::Object {
public:
    /// The size on the wire.
    virtual int size() const = 0;
    /// Writes as much as there is room for. False means that it continues in the next buffer.
    virtual bool setToByteBuffer(ZQByteBuffer* buffer) = 0;
};

enum class NumberTypeEnum { Byte, Short, Int, Long, Float, Double, Boolean };

/// A number or a boolean, which is never split between buffers.
template <class T, NumberTypeEnum Kind>
class NumberType : public ByteBase {
public:
    explicit NumberType(T value) : value_(value) {}

    int size() const override { return sizeof(T); }

    bool setToByteBuffer(ZQByteBuffer* buffer) override {
        if (buffer->remaining() < size()) return false;
        if constexpr (Kind == NumberTypeEnum::Boolean)
            buffer->put(static_cast<unsigned char>(value_ ? 1 : 0));
        else
            buffer->putBytes(toBytes(value_));
        return true;
    }

private:
    T value_;
};

/// Bytes after their int32 count. The bytes may be split between buffers, the count never.
class ByteArrayType : public ByteBase {
public:
    static ByteArrayType* create(ZQPtrArray<unsigned char> bytes);
    explicit ByteArrayType(ZQPtrArray<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    int size() const override;
    bool setToByteBuffer(ZQByteBuffer* buffer) override;

private:
    ZQPtrArray<unsigned char> bytes_;
    int written_ = 0;
    bool countPending_ = true;
};

/// A wire string, over a copy of the text.
class StringType : public ByteArrayType {
public:
    static StringType* create(const ZQString* text);
    explicit StringType(const ZQString* text) : ByteArrayType(text->getBytes()) {}
};

}  // namespace zqLib
