#pragma once

#include "Tests/ZQLib/Packets.h"
#include "ZQLib/Net/TcpSocket.h"

#include <functional>

namespace zqLib {

/// The server's end of real loopback connections, worked by hand from the test's own thread.
class LoopbackPeer {
public:
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int port() const { return port_; }
    /// Until this is called, connects are refused.
    void listen(int backlog = 8) const;
    /// Listens with a full backlog, so that connects hang.
    void stall();

    /// Takes a waiting connection in place of the present one, if there is any.
    bool tryAccept();
    /// Reads up to so many of the bytes that have arrived. False once the client has closed.
    bool read(std::size_t most = 1 << 16);
    /// Returns once the client's side has acknowledged the bytes.
    void write(const Bytes& bytes) const;
    void send(PacketClass::DataHeader&& packet);
    void close();

    /// The packets read from the present connection.
    const std::vector<Bytes>& packets() const { return joiner_.packets; }

private:
    int listener_;
    int connection_ = -1;
    int port_;
    TcpSocket filler_;
    Cutter cutter_;
    Joiner joiner_;
};

/// Tests of the client against a `LoopbackPeer`.
class LoopbackTest : public LibraryTest {
protected:
    /// Steps the clock poll by poll until the condition holds.
    bool runUntil(const std::function<bool()>& condition);
    void run(float seconds);

    LoopbackPeer peer;
};

/// Waits in real time, with the clock standing still.
bool waitUntil(const std::function<bool()>& condition);

inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace zqLib
