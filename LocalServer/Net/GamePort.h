#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "LocalServer/Net/Peer.h"
#include "LocalServer/Net/Pieces.h"

namespace localserver {

/// The game server's socket on the loopback interface, and its connections. It has no thread of its own.
///
/// A client that sends garbage or stops in the middle of a packet loses its connection, and one that never
/// reads is no longer heard; the others do not notice.
class GamePort {
public:
    /// Gives the packets that answer one packet from that connection, or nothing to have it dropped.
    using Responder = std::function<std::optional<std::vector<Bytes>>(const Bytes&, Peer&)>;

    static constexpr double kSecondsToFinishPacket = 30;

    /// Takes a free port when the preferred one is 0 or taken.
    GamePort(int preferredPort, Responder responder);
    ~GamePort();

    int port() const;

    /// Does all that can be done without waiting.
    void poll();
    /// Serves until SIGINT or SIGTERM comes, or until the lifeline, a pipe's descriptor, is closed at its
    /// other end.
    void run(std::optional<int> lifeline);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace localserver
