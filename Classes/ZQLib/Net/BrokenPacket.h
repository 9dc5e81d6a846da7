#pragma once

#include "ZQLib/Net/PacketClass.h"

namespace zqLib::PacketClass {

/// One piece of a packet on the socket. The payloads of a packet's pieces, in order, are the packet.
class BrokenPacket : public Header {
public:
    static constexpr int kHeaderSize = 18;

    static BrokenPacket* create(int totalSize = 0, int brokenUID = 0, short brokenIndex = 0);

    int packetTypeDefine() const override { return kBrokenPacketType; }

    /// Starts a buffer of the largest piece size with the piece header; the payload goes behind it.
    void writeBrokenInfoToByteBuffer();
    /// Lets an item write itself into the payload. False means that it continues in the next piece.
    bool readFromByteBase(ByteBase* item) { return item->setToByteBuffer(buffer_); }
    /// Ends the writing and gives the piece ready to send.
    ZQByteBuffer* getByteBufferByFixedSize();

    /// Keeps a received piece and reads its header, which leaves the buffer at the payload.
    void readBrokenInfoByByteBuffer(ZQByteBuffer* buffer);

    ZQByteBuffer* getByteBuffer() const { return buffer_; }
    int dataSize() const { return buffer_ ? buffer_->unread() : 0; }
    bool isVaild() const { return dataSize() > 0; }

    int totalSize = 0;      ///< of the whole packet
    int brokenUID = 0;      ///< the piece group; 0 when the packet is a single piece
    short brokenIndex = 0;  ///< counted from 1

private:
    ZQPtr<ZQByteBuffer> buffer_;
};

/// A packet or a piece in transit. The channel is null where there is none, as in the server.
class PacketUnit : public engine::Object {
public:
    static PacketUnit* create(ZQSocketChannel* channel, ZQByteBuffer* bytes);
    PacketUnit(ZQSocketChannel* owner, ZQByteBuffer* content);

    const ZQPtr<ZQSocketChannel> channel;
    const ZQPtr<ZQByteBuffer> bytes;
    const int packetType;
};

}  // namespace zqLib::PacketClass
