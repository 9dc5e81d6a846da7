#include "Tests/LocalServer/RawClient.h"

#include <httplib.h>

#include "Server/Messages/MessageCatalogue.h"

namespace localserver {
namespace {

constexpr std::chrono::seconds kLongestWait{60};

}  // namespace

RawClient::RawClient(int port, std::function<void()> whileWaiting) : whileWaiting_(std::move(whileWaiting)) {
    socket_.startConnect("127.0.0.1", port);
    waitUntil([this] { return socket_.connectProgress() == zqLib::TcpSocket::Progress::Connected; });
}

void RawClient::sendBytes(const Bytes& bytes) {
    std::span<const unsigned char> rest = bytes;
    waitUntil([&] {
        const auto [written, lost] = socket_.write(rest);
        rest = rest.subspan(written);
        return lost || rest.empty();
    });
}

void RawClient::send(zqLib::PacketClass::DataHeader& packet) {
    sendBytes(piecesOf(encodePacket(packet)));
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
    if (packets_.empty()) return std::nullopt;
    Bytes packet = std::move(packets_.front());
    packets_.pop_front();
    return packet;
}

void RawClient::waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for the server");
        whileWaiting_();
        std::this_thread::yield();
    }
}

Bytes piecesOf(const Bytes& packet) {
    Bytes stream;
    PieceCutter().cut(packet, stream);
    return stream;
}

Download fetch(const std::string& address, const std::string& path, const std::string& method) {
    const std::size_t root = address.rfind('/');
    httplib::Client client(address.substr(0, root));
    client.set_read_timeout(kLongestWait);
    httplib::Request request;
    request.method = method;
    request.path = address.substr(root) + path;
    const auto result = client.send(request);
    return result ? Download{result->status, result->body} : Download{};
}

}  // namespace localserver
