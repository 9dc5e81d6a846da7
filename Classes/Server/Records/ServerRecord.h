#pragma once

#include "Engine/Base/Object.h"

class Wire;

namespace zqLib {
class ZQByteBuffer;
class ZQDynamicByteBufferWriter;
}  // namespace zqLib

/// Base of the records that travel inside messages.
///
/// A record is a copyable value, and lists hold records by value. It is also an engine object, so
/// that one which several screens share can live in a holder.
class ServerRecord : public engine::Object {
public:
    void writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const;

    /// False when the bytes end before the record does; the fields then mean nothing.
    bool readByByteBuffer(zqLib::ZQByteBuffer* buffer);

    /// Names the fields in wire order, for reading and writing alike.
    virtual void layout(Wire& wire) = 0;
};
