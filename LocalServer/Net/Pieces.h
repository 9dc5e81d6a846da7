#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace localserver {

using Bytes = std::vector<unsigned char>;

/// Joins the pieces that one client sends into packets.
///
/// It is stricter than the game's own receiver: requests are small, so their pieces come in order, and
/// the first piece that does not fit ends the stream.
class PieceJoiner {
public:
    static constexpr int kLargestRequest = 64 * 1024;

    /// The packets that these bytes complete; nothing when the stream is broken.
    std::optional<std::vector<Bytes>> feed(std::span<const unsigned char> bytes);
    bool isInsidePacket() const { return !unread_.empty() || !packet_.empty(); }

private:
    bool takePiece(std::span<const unsigned char> bytes);

    Bytes unread_;
    Bytes packet_;
    int packetSize_ = 0;
    int group_ = 0;
    int piecesTaken_ = 0;
};

/// Cuts the packets for one client into pieces.
class PieceCutter {
public:
    /// Appends the packet's pieces to `stream`.
    void cut(std::span<const unsigned char> packet, Bytes& stream);

private:
    int lastGroup_ = 0;
};

}  // namespace localserver
