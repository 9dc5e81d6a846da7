#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace localserver {

struct UpdatePackage;

/// The update server, on the loopback interface and on a thread of its own.
///
/// Its few files are all in memory, so no request ever reaches the file system. It answers GET and HEAD, one
/// request a connection, and reads all connections on its one thread, so that a slow client holds up no
/// other. A request is to be in whole within a few seconds of the connect, however its bytes trickle in;
/// time is the engine's clock. When every place is taken, a newcomer takes the place of the oldest
/// connection that is still sending its request.
class UpdateServer {
public:
    static constexpr double kSecondsForRequest = 5;
    static constexpr std::size_t kMostConnections = 128;

    /// Port 0 picks a free one. Throws `ServerError` when the port is taken.
    UpdateServer(int port, const std::string& gameVersion, const UpdatePackage& package, int gamePort);
    ~UpdateServer();

    int port() const { return port_; }
    /// What the game takes as its update address.
    std::string address() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
    int port_;
};

}  // namespace localserver
