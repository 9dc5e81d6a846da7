/*
 * Writes and reads the 18 bytes in front of each piece: size, type, total size and group id at 4
 * bytes each, then the index at 2. A sender writes this header, adds the payload and calls
 * getByteBufferByFixedSize. After readBrokenInfoByByteBuffer, the buffer's unread bytes are the
 * payload.
 */
#include "ZQLib/Net/BrokenPacket.h"

#include "ZQLib/Net/NetworkOption.h"
#include "ZQLib/Net/ZQSocketChannel.h"

namespace zqLib::PacketClass {

BrokenPacket* BrokenPacket::create(int totalSize, int brokenUID, short brokenIndex) {
    auto* piece = NEW<BrokenPacket>();
    piece->totalSize = totalSize;
    piece->brokenUID = brokenUID;
    piece->brokenIndex = brokenIndex;
    return piece;
}

void BrokenPacket::writeBrokenInfoToByteBuffer() {
    buffer_ = ZQByteBuffer::allocate(networkOption::SendPacketSize);
    writeHeaderToByteBuffer(buffer_);
    buffer_->putInt(totalSize)->putInt(brokenUID)->putShort(brokenIndex);
}

ZQByteBuffer* BrokenPacket::getByteBufferByFixedSize() {
    buffer_->flip();
    // The size written with the header did not yet count the payload, so the real length replaces
    // it: 100 payload bytes give 118.
    return buffer_->putInt(0, buffer_->limit());
}

void BrokenPacket::readBrokenInfoByByteBuffer(ZQByteBuffer* buffer) {
    buffer_ = buffer;
    readHeaderByByteBuffer(buffer);
    totalSize = buffer->getInt();
    brokenUID = buffer->getInt();
    brokenIndex = buffer->getShort();
}

PacketUnit* PacketUnit::create(ZQSocketChannel* channel, ZQByteBuffer* bytes) {
    return NEW<PacketUnit>(channel, bytes);
}

PacketUnit::PacketUnit(ZQSocketChannel* owner, ZQByteBuffer* content)
    : channel(owner), bytes(content), packetType(getPacketTypeByByteBuffer(content)) {}

}  // namespace zqLib::PacketClass
