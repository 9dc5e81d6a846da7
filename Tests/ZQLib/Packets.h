#pragma once

#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/Net/BrokenForReceive.h"
#include "ZQLib/Net/BrokenForSend.h"

namespace zqLib {

/// A request or reply whose body is one text.
struct Note : PacketClass::RRDataHeader {
    static constexpr int kType = 2;

    explicit Note(std::string body = {}) : text(std::move(body)) {}
    int packetTypeDefine() const override { return kType; }
    void writeDataToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) override { writer->putString(text); }
    void readDataByByteBuffer(ZQByteBuffer* buffer) override { text = buffer->getString(); }

    std::string text;
};

/// A text in which a piece out of place would show.
std::string patternOf(std::size_t size);

/// A piece with whatever the caller likes in its header.
Bytes rawPiece(int total, int group, short number, const Bytes& payload);

/// A sender that keeps its pieces.
struct Cutter : BrokenForSend::Delegate {
    void sendPacketWhenBrokenOK(PacketClass::PacketUnit* piece) override {
        pieces.push_back(toVector(piece->bytes->bytes()));
    }
    /// All the pieces of the packet.
    std::vector<Bytes> cut(PacketClass::DataHeader&& packet);

    std::vector<Bytes> pieces;
    BrokenForSend sender{this};
};

/// A receiver that takes a byte stream and keeps its packets.
struct Joiner : BrokenForReceive::Delegate {
    void receivePacketWhenCombineOK(PacketClass::PacketUnit* packet) override {
        packets.push_back(toVector(packet->bytes->bytes()));
    }
    /// Joins all that it can. False when the stream is broken.
    bool feed(const Bytes& bytes);

    std::vector<Bytes> packets;
    BrokenForReceive receiver{this};
    Bytes tail;
};

/// Fails the test when the packet does not decode.
Note readNote(const Bytes& packet);

}  // namespace zqLib
