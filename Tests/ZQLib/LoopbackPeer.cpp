/*
 * Implements the server end of loopback connections for client tests, without a thread of its own.
 * The test calls listen or stall, then works the connection through tryAccept, read and write,
 * while a Joiner turns received bytes into packets. Waits give up after sixty seconds of real
 * time; runUntil and run advance the frozen clock frame by frame.
 */
#include "Tests/ZQLib/LoopbackPeer.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zqLib {

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Port 0 lets the system pick a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);

    const int on = 1;
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

LoopbackPeer::~LoopbackPeer() {
    close();
    ::close(listener_);
}

void LoopbackPeer::listen(int backlog) const {
    EXPECT_EQ(::listen(listener_, backlog), 0);
}

void LoopbackPeer::stall() {
    listen(0);
    // Linux queues one connection even for a backlog of 0, so filler_ takes that place.
    filler_.startConnect(kLoopback, port_);
    EXPECT_TRUE(waitUntil([this] { return filler_.isWritable(); }));
}

bool LoopbackPeer::tryAccept() {
    const int accepted = accept(listener_, nullptr, nullptr);
    if (accepted < 0) return false;
    close();
    connection_ = accepted;
    // Half a piece from the old connection must not be joined to bytes of the new one.
    joiner_.packets.clear();
    joiner_.tail.clear();
    joiner_.receiver.clear();
    return true;
}

bool LoopbackPeer::read(std::size_t most) {
    Bytes bytes(most);
    const ssize_t count = recv(connection_, bytes.data(), most, MSG_DONTWAIT);
    // Zero means the client has closed; EAGAIN means nothing has arrived yet and counts as still
    // open.
    if (count <= 0) return count < 0 && errno == EAGAIN;
    bytes.resize(count);
    EXPECT_TRUE(joiner_.feed(bytes));
    return true;
}

void LoopbackPeer::write(const Bytes& bytes) const {
    EXPECT_EQ(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    EXPECT_TRUE(waitUntil([this] {
        int unacknowledged = 0;
        return ioctl(connection_, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
    }));
}

void LoopbackPeer::send(PacketClass::DataHeader&& packet) {
    for (const Bytes& piece : cutter_.cut(std::move(packet)))
        write(piece);
}

void LoopbackPeer::close() {
    // The exchange leaves -1 behind, so a second call does nothing.
    if (connection_ >= 0) ::close(std::exchange(connection_, -1));
}

bool LoopbackTest::runUntil(const std::function<bool()>& condition) {
    return waitUntil([&] {
        if (condition()) return true;
        frame();
        return false;
    });
}

void LoopbackTest::run(float seconds) {
    // Each frame is a tenth of a second, so 0.25 runs three frames.
    for (int tenths = 0; tenths < seconds * 10; ++tenths)
        frame();
}

bool waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace zqLib
