/*
 * Lets a test speak to a server on the loopback address in packets, raw bytes or HTTP. The waiting
 * socket operations are conditions polled by one loop with a time limit. Between polls that loop
 * runs the caller's callback, which is how a server on the same thread gets to accept, read and
 * answer. Outgoing packets are encoded and cut into pieces; incoming bytes are joined into packets
 * and queued.
 */
#include "Tests/LocalServer/RawClient.h"

#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>

#include "Server/Messages/MessageCatalogue.h"

namespace localserver {
namespace {

/// Beyond the crowd, for the server's own side of each connection and whatever else the test has open.
constexpr rlim_t kFilesToSpare = 256;

// `done` is tried first, so a condition that already holds returns without running `whileWaiting`.
// It may do work of its own: in `sendBytes` each try writes a little more.
void waitUntil(const std::function<bool()>& done, const std::function<void()>& whileWaiting) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for the server");
        whileWaiting();
        std::this_thread::yield();
    }
}

void allowOpenFiles(rlim_t count) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= count) return;
    if (limit.rlim_max < count) throw std::runtime_error("the limit on open files is too low for a crowd");
    limit.rlim_cur = count;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

RawClient::RawClient(int port, std::function<void()> whileWaiting) : whileWaiting_(std::move(whileWaiting)) {
    socket_.startConnect("127.0.0.1", port);
    waitUntil([this] { return socket_.connectProgress() == zqLib::TcpSocket::Progress::Connected; });
}

void RawClient::sendBytes(const Bytes& bytes) {
    std::span<const unsigned char> rest = bytes;
    waitUntil([&] {
        const auto [written, lost] = socket_.write(rest);
        // A write may take only part of the bytes, so the next try goes on after them. A lost
        // connection also ends the wait, so returning does not prove that everything was sent.
        rest = rest.subspan(written);
        return lost || rest.empty();
    });
}

void RawClient::send(zqLib::PacketClass::DataHeader& packet) {
    sendBytes(piecesOf(encodePacket(packet)));
}

bool RawClient::isClosed() {
    Bytes room(4096);
    const auto [count, lost] = socket_.read(room);
    // The joiner is shared with `receive`, so a packet may begin in one method's read and end in
    // the other's.
    const auto whole = joiner_.feed(std::span(room).first(count)).value();
    packets_.insert(packets_.end(), whole.begin(), whole.end());
    return lost;
}

std::optional<Bytes> RawClient::receive() {
    waitUntil([this] {
        if (!packets_.empty()) return true;
        Bytes room(4096);
        const auto [count, lost] = socket_.read(room);
        const auto whole = joiner_.feed(std::span(room).first(count)).value();
        packets_.assign(whole.begin(), whole.end());
        return lost || !packets_.empty();
    });
    // Still empty means that the connection was lost; running out of time throws instead.
    if (packets_.empty()) return std::nullopt;
    Bytes packet = std::move(packets_.front());
    packets_.pop_front();
    return packet;
}

void RawClient::waitUntil(const std::function<bool()>& done) {
    localserver::waitUntil(done, whileWaiting_);
}

// All connections are started before any is waited for, so they proceed side by side. Twenty
// members need 2 * 20 + 256 = 296 open files.
Crowd::Crowd(int port, int size, std::function<void()> whileWaiting) {
    // Twice, since a server in this process holds the other end.
    allowOpenFiles(2 * static_cast<rlim_t>(size) + kFilesToSpare);
    for (int member = 0; member < size; ++member) {
        auto socket = std::make_unique<zqLib::TcpSocket>();
        if (!socket->startConnect("127.0.0.1", port)) throw std::runtime_error("a crowd could not connect");
        members_.push_back(std::move(socket));
    }
    using Progress = zqLib::TcpSocket::Progress;
    localserver::waitUntil(
        [this] {
            return std::ranges::none_of(
                members_, [](const auto& member) { return member->connectProgress() == Progress::Pending; });
        },
        whileWaiting);
    if (std::ranges::any_of(members_, [](const auto& m) { return m->connectProgress() == Progress::Failed; }))
        throw std::runtime_error("a crowd could not connect");
}

void Crowd::send(const Bytes& bytes) {
    for (const auto& member : members_)
        if (member->isOpen() && member->write(bytes).lost) member->close();
}

int Crowd::closed() {
    Bytes room(4096);
    // What arrives is thrown away; the read is there to notice a close. Members closed here or in
    // `send` stay closed, so the count never falls between calls.
    for (const auto& member : members_)
        if (member->isOpen() && member->read(room).lost) member->close();
    return static_cast<int>(
        std::ranges::count_if(members_, [](const auto& member) { return !member->isOpen(); }));
}

Bytes piecesOf(const Bytes& packet) {
    Bytes stream;
    PieceCutter().cut(packet, stream);
    return stream;
}

std::string exchange(int port, const std::string& bytes) {
    zqLib::TcpSocket connection;
    connection.startConnect("127.0.0.1", port);
    using Progress = zqLib::TcpSocket::Progress;
    localserver::waitUntil([&] { return connection.connectProgress() != Progress::Pending; }, [] {});
    std::span<const unsigned char> rest(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string answer;
    Bytes room(4096);
    // Sending and reading share each pass, so an answer that comes before the whole request is out
    // is still collected. The callback does nothing, so the server has to run on another thread.
    localserver::waitUntil(
        [&] {
            if (!rest.empty()) rest = rest.subspan(connection.write(rest).bytes);
            const auto [count, lost] = connection.read(room);
            answer.append(room.begin(), room.begin() + count);
            return lost;
        },
        [] {});
    return answer;
}

int portOf(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    return std::stoi(address.substr(colon + 1, address.find('/', colon) - colon - 1));
}

Download fetch(const std::string& address, const std::string& path, const std::string& method,
               const std::string& range, std::chrono::seconds timeLimit) {
    const std::size_t root = address.rfind('/');
    httplib::Client client(address.substr(0, root));
    client.set_connection_timeout(timeLimit);
    client.set_read_timeout(timeLimit);
    client.set_write_timeout(timeLimit);
    httplib::Request request;
    request.method = method;
    request.path = address.substr(root) + path;
    if (!range.empty()) request.headers.emplace("Range", range);
    const auto result = client.send(request);
    // Without an answer the status stays 0 and the texts empty, so a caller sees a wrong status
    // and not an exception.
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Type"),
            result->get_header_value("Content-Range")};
}

}  // namespace localserver
