/*
 * Supplies the helpers with which tests make, cut, join and decode packets. cut and feed run the
 * sender or receiver until it has no work left, so their results are complete when they return.
 */
#include "Tests/ZQLib/Packets.h"

namespace zqLib {

std::string patternOf(std::size_t size) {
    std::string text;
    // Each number is its own offset: 0,2,4,6,8,10,13, and so on.
    while (text.size() < size)
        text += std::to_string(text.size()) + ",";
    return text.substr(0, size);
}

Bytes rawPiece(int total, int group, short number, const Bytes& payload) {
    auto* piece = PacketClass::BrokenPacket::create(total, group, number);
    piece->writeBrokenInfoToByteBuffer();
    piece->getByteBuffer()->putBytes(payload);
    return toVector(piece->getByteBufferByFixedSize()->bytes());
}

std::vector<Bytes> Cutter::cut(PacketClass::DataHeader&& packet) {
    sender.push(nullptr, packet.writeToBufForSend());
    while (sender.hasWork())
        sender.brokenHandle();
    // Empties pieces, so the next cut returns only its own.
    return std::exchange(pieces, {});
}

bool Joiner::feed(const Bytes& bytes) {
    tail.insert(tail.end(), bytes.begin(), bytes.end());
    ZQByteBuffer stream(tail.data(), static_cast<int>(tail.size()));
    const bool sound = receiver.pushWholePieces(nullptr, &stream);
    // Bytes of an unfinished piece wait here for the next call.
    tail = toVector(stream.unreadBytes());
    while (receiver.hasWork())
        receiver.brokenHandle();
    return sound;
}

Note readNote(const Bytes& packet) {
    Note note;
    EXPECT_TRUE(note.readFromBufByReceive(ZQByteBuffer::copyOf(packet)));
    return note;
}

}  // namespace zqLib
