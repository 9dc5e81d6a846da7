#pragma once

#include <deque>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "Server/Messages/GameDataHeader.h"

namespace zqLib {
class ZQRRClientDelegate;
}

namespace support {

/// Plays the game server on a real loopback socket, for tests that script both sides of an exchange.
///
/// It has no thread: whenever it waits, it runs the game's frames itself. A wait that does not end
/// within a generous real-time bound throws, which fails the test.
class LoopbackGamePeer {
public:
    using Bytes = std::vector<unsigned char>;

    /// Without `runFrame` a frame is one tick of the main scheduler.
    explicit LoopbackGamePeer(std::function<void()> runFrame = {});
    LoopbackGamePeer(const LoopbackGamePeer&) = delete;
    LoopbackGamePeer& operator=(const LoopbackGamePeer&) = delete;
    ~LoopbackGamePeer();

    int port() const { return port_; }

    /// Points the client at this peer and waits for its probe.
    void connectClient(zqLib::ZQRRClientDelegate* delegate = nullptr);

    /// Waits for the client's next request.
    zqLib::ZQPtr<GameDataHeader> receiveAny();

    template <class Message>
    zqLib::ZQPtr<Message> receive() {
        const auto request = receiveAny();
        if (auto* message = dynamic_cast<Message*>(request.get())) return message;
        throw std::runtime_error("unexpected request of type " + std::to_string(request->packetType));
    }

    /// Sends a reply, with the client's own versions unless others were pinned, and waits until the
    /// services have had it. The client must be connected, which it is after any request.
    void reply(zqLib::PacketClass::DataHeader& message);
    void replyBytes(std::span<const unsigned char> packet);

    /// Sends without waiting, for the control packets that the client keeps to itself.
    void send(std::span<const unsigned char> packet);

    /// Closes the current connection. The client may connect again.
    void hangUp();

    void runUntil(const std::function<bool()>& done);

    /// Moves bytes both ways, without running a frame.
    void pump();
    /// The requests that have come in and have not been received yet, oldest first.
    std::deque<Bytes>& waitingRequests() { return packets_; }

private:
    void cutPieces();

    std::function<void()> runFrame_;
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
    Bytes incoming_;
    Bytes outgoing_;
    Bytes partialPacket_;
    std::deque<Bytes> packets_;
    int lastGroup_ = 0;
};

}  // namespace support
