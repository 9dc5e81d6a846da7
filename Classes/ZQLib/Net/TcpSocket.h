#pragma once

#include <span>
#include <string>

namespace zqLib {

/// An IPv4 client socket that never waits, except to look a host name up.
class TcpSocket {
public:
    enum class Progress { Pending, Connected, Failed };

    /// What a read or a write achieved. No bytes on a connection that is not lost means "try later".
    struct Transfer {
        int bytes = 0;
        bool lost = false;
    };

    TcpSocket() = default;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket() { close(); }

    /// Begins a new connection. False, with the reason logged, when it fails at once.
    bool startConnect(const std::string& host, int port);
    Progress connectProgress() const;

    Transfer read(std::span<unsigned char> room) const;
    Transfer write(std::span<const unsigned char> bytes) const;
    bool isWritable() const;

    bool isOpen() const { return descriptor_ >= 0; }
    void close();

private:
    int descriptor_ = -1;
};

}  // namespace zqLib
