#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "LocalServer/Net/Pieces.h"
#include "ZQLib/Net/TcpSocket.h"

namespace zqLib::PacketClass {
class DataHeader;
}

namespace localserver {

/// A connection to the game port that sends whatever it is told to.
class RawClient {
public:
    /// `whileWaiting` lets a server in this process work.
    explicit RawClient(
        int port, std::function<void()> whileWaiting = [] {});

    void sendBytes(const Bytes& bytes);
    void send(zqLib::PacketClass::DataHeader& packet);
    /// The next packet; nothing once the server has closed the connection.
    std::optional<Bytes> receive();

private:
    void waitUntil(const std::function<bool()>& done);

    std::function<void()> whileWaiting_;
    zqLib::TcpSocket socket_;
    PieceJoiner joiner_;
    std::deque<Bytes> packets_;
};

Bytes piecesOf(const Bytes& packet);

struct Download {
    int status = 0;
    std::string body;
};

/// Asks for the path as it stands, without tidying it as a browser would.
Download fetch(const std::string& address, const std::string& path, const std::string& method = "GET");

}  // namespace localserver
