/*
 * Stands in for the game server over one non-blocking loopback connection, with all work done on
 * the calling thread. Waiting happens in runUntil, which alternates a game frame with pump until a
 * condition holds. pump accepts the client, writes outgoing_, reads into incoming_ and has
 * cutPieces join the pieces into whole packets in packets_. receiveAny takes from the front of
 * that queue, while send cuts a packet into pieces and queues their bytes in outgoing_. A reply
 * also waits until its packet type has been observed on the client's side.
 */
#include "Tests/Support/LoopbackGamePeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Scene/Stage.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Services/PowerClientClass.h"
#include "ZQLib/Net/NetworkOption.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

namespace support {
namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr auto kLongestWait = std::chrono::seconds(60);
constexpr int kPollMilliseconds = 1;
// Piece size, piece type, total packet size and group take four bytes each, and the index takes
// two: 4 * 4 + 2 = 18. The total size therefore starts at byte 8.
constexpr int kPieceHeaderSize = 18;
constexpr int kTotalSizeOffset = 8;
constexpr std::size_t kPiecePayload = networkOption::SendPacketSize - kPieceHeaderSize;

void tickScheduler() {
    engine::Stage::shared().scheduler().tick(kFrameSeconds);
    engine::AutoreleasePool::current().drain();
}

/// Notices a packet of one type. It subscribes last, so the services have had the packet by then.
class ArrivalWatch : public zqLib::ZQPacketObserver {
public:
    explicit ArrivalWatch(int packetType) : packetType_(packetType) {
        PowerClientClass::share()->subscribeEvent(packetType_, this);
    }
    ~ArrivalWatch() override { PowerClientClass::share()->unSubscribeEvent(packetType_, this); }

    void actionWhenReceivePacket(int /*packetType*/, zqLib::ZQByteBuffer* /*packet*/) override {
        arrived_ = true;
    }
    bool arrived() const { return arrived_; }

private:
    int packetType_;
    bool arrived_ = false;
};

}  // namespace

LoopbackGamePeer::LoopbackGamePeer(std::function<void()> runFrame)
    : runFrame_(runFrame ? std::move(runFrame) : tickScheduler),
      listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one; getsockname below reads it back
    // into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

LoopbackGamePeer::~LoopbackGamePeer() {
    hangUp();
    ::close(listener_);
}

void LoopbackGamePeer::connectClient(zqLib::ZQRRClientDelegate* delegate) {
    PowerClientClass::share()->init("127.0.0.1", port_, delegate, "", "");
    runUntil([] { return PowerClientClass::share()->isInitComplete(); });
}

zqLib::ZQPtr<GameDataHeader> LoopbackGamePeer::receiveAny() {
    runUntil([this] { return !packets_.empty(); });
    // Popped before the check, so a packet that fails to decode does not block the queue for the
    // next call.
    auto message = decodeMessage(packets_.front());
    packets_.pop_front();
    if (!message) throw std::runtime_error("the client sent a packet that does not decode");
    return message;
}

void LoopbackGamePeer::reply(zqLib::PacketClass::DataHeader& message) {
    replyBytes(encodePacket(message));
}

void LoopbackGamePeer::replyBytes(std::span<const unsigned char> packet) {
    // Subscribed before anything is sent, so the arrival cannot be missed; the destructor
    // unsubscribes even when the wait throws.
    ArrivalWatch watch(zqLib::PacketClass::getPacketTypeByByteBuffer(zqLib::ZQByteBuffer::copyOf(packet)));
    send(packet);
    runUntil([&] { return watch.arrived(); });
}

void LoopbackGamePeer::send(std::span<const unsigned char> packet) {
    // A packet that fits one piece has group 0. A larger one takes a new number, shared by its
    // pieces: with one byte more than kPiecePayload it goes out as piece 1, full, and piece 2,
    // with a single byte.
    const int group = packet.size() > kPiecePayload ? ++lastGroup_ : 0;
    short index = 0;
    for (std::size_t offset = 0; offset < packet.size(); offset += kPiecePayload) {
        const auto payload = packet.subspan(offset, std::min(kPiecePayload, packet.size() - offset));
        zqLib::ZQByteBuffer piece(kPieceHeaderSize + static_cast<int>(payload.size()));
        piece.putInt(piece.capacity())->putInt(zqLib::PacketClass::kBrokenPacketType);
        piece.putInt(static_cast<int>(packet.size()))->putInt(group)->putShort(++index)->putBytes(payload);
        outgoing_.insert(outgoing_.end(), piece.bytes().begin(), piece.bytes().end());
    }
    pump();
}

void LoopbackGamePeer::hangUp() {
    // The exchange leaves -1 behind, so a second call closes nothing. Bytes of the old stream are
    // dropped, as they would corrupt the next one, but complete requests stay in packets_.
    if (connection_ >= 0) ::close(std::exchange(connection_, -1));
    incoming_.clear();
    outgoing_.clear();
    partialPacket_.clear();
}

void LoopbackGamePeer::runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    // A condition that already holds costs no frame. The deadline is looked at only between
    // frames, so it cannot interrupt one that hangs.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for the client");
        runFrame_();
        pump();
    }
}

void LoopbackGamePeer::pump() {
    // Waits a millisecond at most, which keeps runUntil from spinning. The result is not needed,
    // because the socket calls below do not block.
    pollfd waiting{.fd = connection_ >= 0 ? connection_ : listener_, .events = POLLIN};
    ::poll(&waiting, 1, kPollMilliseconds);

    if (connection_ < 0) {
        connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // Without a client, the queued bytes stay in outgoing_ for a later pump.
        if (connection_ < 0) return;
        const int on = 1;
        ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // The socket may take only part of the bytes; the rest stays queued. MSG_NOSIGNAL turns a
    // write to a closed connection into an error instead of a SIGPIPE that would end the process.
    const auto written = ::send(connection_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (written > 0) outgoing_.erase(outgoing_.begin(), outgoing_.begin() + written);

    std::array<unsigned char, networkOption::SendPacketSize> room{};
    ssize_t count = 0;
    while ((count = ::recv(connection_, room.data(), room.size(), 0)) > 0)
        incoming_.insert(incoming_.end(), room.begin(), room.begin() + count);
    // Zero means that the client closed the connection, and EAGAIN that nothing more has come yet.
    // The pieces are cut before hangUp, which clears incoming_ and would lose requests sent just
    // before the close.
    const bool closed = count == 0 || errno != EAGAIN;
    cutPieces();
    if (closed) hangUp();
}

// The client sends the pieces of one packet after another, so they need no sorting.
void LoopbackGamePeer::cutPieces() {
    while (std::ssize(incoming_) >= kPieceHeaderSize) {
        zqLib::ZQByteBuffer piece(incoming_.data(), static_cast<int>(incoming_.size()));
        const int pieceSize = piece.getInt();
        const int totalSize = piece.getInt(kTotalSizeOffset);
        if (pieceSize < kPieceHeaderSize) throw std::runtime_error("the client sent a malformed piece");
        // The rest of this piece is still on its way, so its bytes stay in incoming_ until a later
        // pump.
        if (pieceSize > piece.limit()) return;
        partialPacket_.insert(partialPacket_.end(), incoming_.begin() + kPieceHeaderSize,
                              incoming_.begin() + pieceSize);
        incoming_.erase(incoming_.begin(), incoming_.begin() + pieceSize);
        // For a total of 25, pieces of 38 and 23 bytes bring 20 and 5 bytes of payload; the second
        // completes the packet, and the exchange empties partialPacket_ for the next.
        if (std::ssize(partialPacket_) >= totalSize) packets_.push_back(std::exchange(partialPacket_, {}));
    }
}

}  // namespace support
