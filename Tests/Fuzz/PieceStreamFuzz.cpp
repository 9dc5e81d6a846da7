// The byte stream from a socket, as both ends join it into packets: the game's tolerant receiver, which
// takes pieces in any order and several packets at once, and the local server's strict one.
//
// The first byte sets how many bytes arrive at a time. A packet that either side joins must come back the
// same after it is cut into pieces again and joined anew.

#include <algorithm>

#include "LocalServer/Net/Pieces.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "ZQLib/Net/BrokenForReceive.h"

namespace {

using fuzz::Bytes;

/// The game's receiving side, fed as the socket channel feeds it.
struct GameReceiver : zqLib::BrokenForReceive::Delegate {
    void receivePacketWhenCombineOK(zqLib::PacketClass::PacketUnit* packet) override {
        const auto bytes = packet->bytes->bytes();
        packets.emplace_back(bytes.begin(), bytes.end());
    }

    /// False once the stream cannot be followed.
    bool feed(std::span<const unsigned char> bytes) {
        unread.insert(unread.end(), bytes.begin(), bytes.end());
        zqLib::ZQByteBuffer stream(unread.data(), static_cast<int>(unread.size()));
        const bool sound = receiver.pushWholePieces(nullptr, &stream);
        const auto tail = stream.unreadBytes();
        unread = Bytes(tail.begin(), tail.end());
        while (receiver.hasWork())
            receiver.brokenHandle();
        return sound;
    }

    std::vector<Bytes> packets;
    zqLib::BrokenForReceive receiver{this};
    Bytes unread;
};

/// The pieces in which the server would send the packet.
Bytes piecesOf(const Bytes& packet) {
    Bytes stream;
    localserver::PieceCutter().cut(packet, stream);
    return stream;
}

void expectRejoined(const Bytes& packet) {
    GameReceiver game;
    if (!game.feed(piecesOf(packet)) || game.packets != std::vector<Bytes>{packet})
        fuzz::fail("the game joins a packet differently once it is cut again");
    if (std::ssize(packet) > localserver::PieceJoiner::kLargestRequest) return;
    const auto joined = localserver::PieceJoiner().feed(piecesOf(packet));
    if (!joined || *joined != std::vector<Bytes>{packet})
        fuzz::fail("the server joins a packet differently once it is cut again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    fuzz::Input input(data, size);
    const std::size_t step = 1 + static_cast<std::size_t>(input.choose(64)) * 64;

    GameReceiver game;
    localserver::PieceJoiner server;
    std::vector<Bytes> serverPackets;
    bool gameSound = true;
    bool serverSound = true;
    for (auto rest = input.rest(); !rest.empty() && (gameSound || serverSound);) {
        const auto chunk = rest.first(std::min(step, rest.size()));
        rest = rest.subspan(chunk.size());
        if (gameSound) gameSound = game.feed(chunk);
        if (serverSound) {
            auto packets = server.feed(chunk);
            serverSound = packets.has_value();
            if (packets) serverPackets.insert(serverPackets.end(), packets->begin(), packets->end());
        }
    }
    for (const Bytes& packet : game.packets)
        expectRejoined(packet);
    for (const Bytes& packet : serverPackets)
        expectRejoined(packet);
    return 0;
}
