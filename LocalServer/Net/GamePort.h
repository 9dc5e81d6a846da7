#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "LocalServer/Net/Peer.h"
#include "LocalServer/Net/Pieces.h"

namespace localserver {

/// The game server's socket on the loopback interface, and its connections. It has no thread of its own.
///
/// A client that sends garbage loses its connection, and one that never reads is no longer heard; the others
/// do not notice. A newcomer must bring a whole packet soon after connecting, and a packet once begun must be
/// finished soon after, however its bytes trickle in. A connection that has sent a whole packet is never
/// closed for being quiet, since the game's client takes a close by the server for a lost server; only when
/// every place is taken does a newcomer take the place of one, newcomers first and then the one that has gone
/// longest without a whole packet. Time is the engine's clock.
class GamePort {
public:
    /// Gives the packets that answer one packet from that connection, or nothing to have it dropped.
    using Responder = std::function<std::optional<std::vector<Bytes>>(const Bytes&, Peer&)>;

    /// From the first byte of a packet to its last.
    static constexpr double kSecondsToFinishPacket = 10;
    /// From the connect to the first whole packet; the game sends as soon as it has connected.
    static constexpr double kSecondsToFirstPacket = 10;
    static constexpr std::size_t kMostConnections = 256;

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
