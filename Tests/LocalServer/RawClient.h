#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    /// Without waiting. What has arrived meanwhile is kept for `receive`.
    bool isClosed();

private:
    void waitUntil(const std::function<bool()>& done);

    std::function<void()> whileWaiting_;
    zqLib::TcpSocket socket_;
    PieceJoiner joiner_;
    std::deque<Bytes> packets_;
};

/// Many connections that never send a whole request: they stay quiet, or trickle in what they are given.
///
/// It raises the limit on open files as far as it needs, within the hard limit.
class Crowd {
public:
    /// Returns once every member is connected; `whileWaiting` lets a server in this process accept them.
    Crowd(
        int port, int size, std::function<void()> whileWaiting = [] {});

    /// Every member that is still open sends these bytes.
    void send(const Bytes& bytes);
    /// How many of the members the server has closed.
    int closed();

private:
    std::vector<std::unique_ptr<zqLib::TcpSocket>> members_;
};

Bytes piecesOf(const Bytes& packet);

struct Download {
    int status = 0;
    std::string body;
    std::string contentType;
    std::string contentRange;
};

constexpr std::chrono::seconds kLongestWait{60};

/// Sends the bytes as they stand and returns all that comes back until the server closes.
std::string exchange(int port, const std::string& bytes);

/// The port of an address such as "http://127.0.0.1:8080/root".
int portOf(const std::string& address);

/// Asks for the path as it stands, without tidying it as a browser would. An empty `range` sends none.
Download fetch(const std::string& address, const std::string& path, const std::string& method = "GET",
               const std::string& range = "", std::chrono::seconds timeLimit = kLongestWait);

}  // namespace localserver
