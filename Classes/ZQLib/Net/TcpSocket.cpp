/*
 * Drives one non-blocking IPv4 connection that its owner has to poll. startConnect begins
 * connecting, connectProgress tells how that ended, and read and write move what they can without
 * waiting. Both pass their result through transferOf, which consults errno and so must run
 * straight after the system call.
 */
#include "ZQLib/Net/TcpSocket.h"

#include "Engine/Base/Log.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

namespace zqLib {
namespace {

std::optional<sockaddr_in> resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The range check comes first because htons keeps only 16 bits: port 70000 would become 4464.
    // getaddrinfo can block while it looks up the name.
    if (!std::in_range<std::uint16_t>(port) || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    // The AF_INET hint makes this cast valid, and the address is copied before the list that holds
    // it is freed.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    engine::logInfo("analysis domain name ---> %s", inet_ntoa(address.sin_addr));
    return address;
}

TcpSocket::Transfer transferOf(ssize_t result) {
    if (result > 0) return {.bytes = static_cast<int>(result)};
    // A result of 0 means that the peer has closed. EAGAIN and EINTR only mean that nothing moved
    // this time, so the connection still stands.
    return {.lost = result == 0 || (errno != EAGAIN && errno != EINTR)};
}

}  // namespace

bool TcpSocket::startConnect(const std::string& host, int port) {
    close();
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (!isOpen()) {
        engine::logWarning("socket create err !!!");
        return false;
    }

    // The polls batch the writes already; waiting for the last one's acknowledgement would only add delay.
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

    const auto address = resolve(host, port);
    // A non-blocking connect normally reports EINPROGRESS, which counts as a start;
    // connectProgress finds out the rest.
    if (address &&
        (connect(descriptor_, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 ||
         errno == EINPROGRESS))
        return true;

    close();
    engine::logWarning("connect to server failed !!!, maybe internet have err !!!");
    return false;
}

TcpSocket::Progress TcpSocket::connectProgress() const {
    if (!isWritable()) return Progress::Pending;
    int error = 0;
    socklen_t size = sizeof(error);
    if (getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return Progress::Failed;
    // getsockopt succeeds even if the connect failed, and reading SO_ERROR clears it, so the cause
    // is kept in errno.
    errno = error;
    return error == 0 ? Progress::Connected : Progress::Failed;
}

TcpSocket::Transfer TcpSocket::read(std::span<unsigned char> room) const {
    // An empty span is answered without a call, since the 0 from recv would pass for a closed
    // connection.
    return room.empty() ? Transfer() : transferOf(recv(descriptor_, room.data(), room.size(), 0));
}

TcpSocket::Transfer TcpSocket::write(std::span<const unsigned char> bytes) const {
    // Without MSG_NOSIGNAL, writing to a connection closed by the peer would raise SIGPIPE, which
    // ends the process by default.
    return bytes.empty() ? Transfer()
                         : transferOf(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

bool TcpSocket::isWritable() const {
    // An error counts too: it is the next write, or the connect's result, that tells which.
    pollfd request{.fd = descriptor_, .events = POLLOUT, .revents = 0};
    // The timeout of 0 makes this return at once.
    return poll(&request, 1, 0) > 0;
}

void TcpSocket::close() {
    if (isOpen()) ::close(std::exchange(descriptor_, -1));
}

}  // namespace zqLib
