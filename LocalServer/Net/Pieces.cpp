/*
 * Translates between packets and the sized, numbered pieces that travel on the stream. PieceJoiner
 * keeps unfinished input from one feed to the next, in unread_ for a partial piece and in packet_
 * for a partial packet. PieceCutter does the reverse and remembers only its last group number.
 */
#include "LocalServer/Net/Pieces.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ZQLib/Net/BrokenPacket.h"
#include "ZQLib/Net/NetworkOption.h"

namespace localserver {

using zqLib::PacketClass::BrokenPacket;

std::optional<std::vector<Bytes>> PieceJoiner::feed(std::span<const unsigned char> bytes) {
    unread_.insert(unread_.end(), bytes.begin(), bytes.end());

    std::vector<Bytes> packets;
    while (unread_.size() >= sizeof(int)) {
        const int size = zqLib::ZQByteBuffer(unread_.data(), sizeof(int)).getInt();
        // The size counts the header, so a piece without payload is refused, and each turn of the
        // loop either consumes bytes or ends it.
        if (size <= BrokenPacket::kHeaderSize || size > networkOption::SendPacketSize) return std::nullopt;
        if (std::ssize(unread_) < size) break;
        if (!takePiece(std::span(unread_).first(size))) return std::nullopt;
        unread_.erase(unread_.begin(), unread_.begin() + size);
        if (std::ssize(packet_) == packetSize_) packets.push_back(std::exchange(packet_, {}));
    }
    return packets;
}

bool PieceJoiner::takePiece(std::span<const unsigned char> bytes) {
    BrokenPacket* piece = BrokenPacket::create();
    piece->readBrokenInfoByByteBuffer(zqLib::ZQByteBuffer::copyOf(bytes));
    // An empty packet_ marks a new packet, whose first piece sets the terms. With totalSize 500,
    // payloads of 300 and 200 bytes must come as pieces 1 and 2, and then complete it.
    if (packet_.empty()) {
        packetSize_ = piece->totalSize;
        group_ = piece->brokenUID;
        piecesTaken_ = 0;
    }
    const auto payload = bytes.subspan(BrokenPacket::kHeaderSize);
    packet_.insert(packet_.end(), payload.begin(), payload.end());

    return piece->packetType == zqLib::PacketClass::kBrokenPacketType && piece->totalSize == packetSize_ &&
           piece->brokenUID == group_ && piece->brokenIndex == ++piecesTaken_ &&
           packetSize_ <= kLargestRequest && std::ssize(packet_) <= packetSize_;
}

void PieceCutter::cut(std::span<const unsigned char> packet, Bytes& stream) {
    constexpr std::size_t kPayload = networkOption::SendPacketSize - BrokenPacket::kHeaderSize;
    const int size = static_cast<int>(packet.size());
    int group = 0;
    // A packet of one piece has group 0; longer ones count from 1, and the remainder takes the
    // largest int back to 1 without overflow.
    if (packet.size() > kPayload) group = lastGroup_ = lastGroup_ % std::numeric_limits<int>::max() + 1;

    for (short number = 1; !packet.empty(); ++number) {
        const std::size_t count = std::min(kPayload, packet.size());
        BrokenPacket* piece = BrokenPacket::create(size, group, number);
        piece->writeBrokenInfoToByteBuffer();
        piece->getByteBuffer()->putBytes(packet.first(count));
        const auto bytes = piece->getByteBufferByFixedSize()->bytes();
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        packet = packet.subspan(count);
    }
}

}  // namespace localserver
