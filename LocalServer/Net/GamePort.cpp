#include "LocalServer/Net/GamePort.h"

#include <array>
#include <csignal>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 4096;
constexpr std::size_t kMostConnections = 256;
constexpr std::chrono::seconds kSweepInterval{5};

/// Reads, answers, and reads again only when the answer is out, so that a client cannot pile up replies.
/// It lives for as long as one of its operations is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const GamePort::Responder& responder)
        : socket_(std::move(socket)), responder_(responder) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        socket_.async_read_some(asio::buffer(received_),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (!error) self->answer(count);
                                });
    }

    void dropIfStalled(double now) {
        if (!joiner_.isInsidePacket() || now - lastHeard_ < GamePort::kSecondsToFinishPacket) return;
        engine::logWarning("Dropped a connection that left a packet unfinished");
        std::error_code ignored;
        socket_.close(ignored);
    }

private:
    void answer(std::size_t count) {
        lastHeard_ = engine::Clock::shared().seconds();
        toSend_.clear();
        const bool sound = prepareReplies(std::span(received_).first(count));
        if (!sound) engine::logWarning("Dropped a connection whose request could not be served");

        asio::async_write(socket_, asio::buffer(toSend_),
                          [self = shared_from_this(), sound](std::error_code error, std::size_t) {
                              if (!error && sound) self->read();
                          });
    }

    bool prepareReplies(std::span<const unsigned char> bytes) {
        const engine::AutoreleasePool pool;
        const auto packets = joiner_.feed(bytes);
        if (!packets) return false;
        for (const Bytes& packet : *packets) {
            const auto replies = responder_(packet, peer_);
            if (!replies) return false;
            for (const Bytes& reply : *replies)
                cutter_.cut(reply, toSend_);
        }
        return true;
    }

    tcp::socket socket_;
    const GamePort::Responder& responder_;
    PieceJoiner joiner_;
    PieceCutter cutter_;
    Peer peer_;
    std::array<unsigned char, kReadSize> received_{};
    Bytes toSend_;
    double lastHeard_ = 0;
};

}  // namespace

class GamePort::Loop {
public:
    Loop(int preferredPort, Responder responder) : responder_(std::move(responder)) {
        if (!listenOn(preferredPort) && !listenOn(0))
            throw ServerError("cannot listen on the loopback interface");
        accept();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    void poll() {
        sweep();
        context_.poll();
    }

    void run(std::optional<int> lifeline) {
        asio::signal_set signals(context_, SIGINT, SIGTERM);
        signals.async_wait([this](std::error_code, int) { context_.stop(); });

        asio::posix::stream_descriptor pipe(context_);
        char nothing = 0;
        if (lifeline) {
            pipe.assign(*lifeline);
            pipe.async_read_some(asio::buffer(&nothing, 1),
                                 [this](std::error_code, std::size_t) { context_.stop(); });
        }

        while (!context_.stopped()) {
            context_.run_for(kSweepInterval);
            sweep();
        }
    }

private:
    bool listenOn(int port) {
        try {
            acceptor_ = tcp::acceptor(
                context_, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            sweep();
            if (!error && connections_.size() < kMostConnections) {
                const auto connection = std::make_shared<Connection>(std::move(socket), responder_);
                connections_.push_back(connection);
                connection->read();
            }
            accept();
        });
    }

    void sweep() {
        std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
        for (const auto& connection : connections_)
            connection.lock()->dropIfStalled(engine::Clock::shared().seconds());
    }

    Responder responder_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_{context_};
    std::vector<std::weak_ptr<Connection>> connections_;
};

GamePort::GamePort(int preferredPort, Responder responder)
    : loop_(std::make_unique<Loop>(preferredPort, std::move(responder))) {}

GamePort::~GamePort() = default;

int GamePort::port() const {
    return loop_->port();
}

void GamePort::poll() {
    loop_->poll();
}

void GamePort::run(std::optional<int> lifeline) {
    loop_->run(lifeline);
}

}  // namespace localserver
