/*
 * Runs the socket side of the server on one asio context, without locks, since handlers run on the
 * thread that calls poll or run. Loop accepts sockets and keeps weak pointers to its connections.
 * Each Connection repeats one cycle: read bytes, join them into packets, pass these to the
 * responder, cut the replies into pieces, write them, read again. The pending operation's handler
 * owns the connection, so a close that ends the cycle also frees it. Between turns of the context,
 * sweep drops stalled connections and logs the tally.
 */
#include "LocalServer/Net/GamePort.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <tuple>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Clock.h"
#include "LocalServer/Net/DropTally.h"
#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 4096;
// In run a stall is noticed only at a sweep, so a limit of 10 seconds takes effect after about 10
// to 15.
constexpr std::chrono::seconds kSweepInterval{5};

double now() {
    return engine::Clock::shared().seconds();
}

constexpr const char* kSentNoRequest = "sent no request in time";
constexpr const char* kLeftPacketUnfinished = "left a packet unfinished";
constexpr const char* kSentUnservableRequest = "sent a request that could not be served";
constexpr const char* kGaveUpPlace = "gave their places to newcomers";

/// Reads, answers, and reads again only when the answer is out, so that a client cannot pile up replies.
/// It lives for as long as one of its operations is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const GamePort::Responder& responder, DropTally& drops)
        : socket_(std::move(socket)), responder_(responder), drops_(drops), lastPacketAt_(now()) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    // Needs a shared_ptr to own the object already, as shared_from_this does, so it cannot be
    // started from the constructor.
    void read() {
        socket_.async_read_some(asio::buffer(received_),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (error)
                                        self->close();
                                    else
                                        self->answer(count);
                                });
    }

    bool isOpen() const { return socket_.is_open(); }

    /// Orders connections from the first to give up its place to the last.
    auto displacement() const { return std::tuple(hasSentPacket_, lastPacketAt_); }

    // Closing cancels the pending operation; its handler then comes with an error, closes again to
    // no effect and lets go of the connection.
    void drop(const char* why) {
        drops_.count(why);
        close();
    }

    void dropIfStalled(double time) {
        if (!hasSentPacket_ && time - lastPacketAt_ >= GamePort::kSecondsToFirstPacket)
            drop(kSentNoRequest);
        else if (joiner_.isInsidePacket() && time - packetBegunAt_ >= GamePort::kSecondsToFinishPacket)
            drop(kLeftPacketUnfinished);
    }

private:
    void answer(std::size_t count) {
        const double time = now();
        // Taken before the bytes are fed, which changes it. If parts of one packet come at 0, 4
        // and 9 seconds, packetBegunAt_ stays 0, and the packet is overdue from 10.
        const bool wasInsidePacket = joiner_.isInsidePacket();
        const int packetsBefore = packetsReceived_;
        // A member, since the write still reads it after this method has returned.
        toSend_.clear();
        const bool sound = prepareReplies(std::span(received_).first(count));
        if (packetsReceived_ > packetsBefore) {
            hasSentPacket_ = true;
            lastPacketAt_ = time;
        }
        // Only the first byte of a packet starts its clock, so that trickling does not hold it back.
        if (!wasInsidePacket || packetsReceived_ > packetsBefore) packetBegunAt_ = time;
        // Counted without drop, which would close the socket before the replies to earlier packets
        // are written; the write's handler closes it.
        if (!sound) drops_.count(kSentUnservableRequest);

        // With nothing to send, as after half a packet, the write completes at once and reading
        // goes on.
        asio::async_write(socket_, asio::buffer(toSend_),
                          [self = shared_from_this(), sound](std::error_code error, std::size_t) {
                              if (!error && sound)
                                  self->read();
                              else
                                  self->close();
                          });
    }

    bool prepareReplies(std::span<const unsigned char> bytes) {
        const engine::AutoreleasePool pool;
        const auto packets = joiner_.feed(bytes);
        // One broken piece voids the whole read: packets completed earlier in the same bytes go
        // unserved.
        if (!packets) return false;
        for (const Bytes& packet : *packets) {
            ++packetsReceived_;
            const auto replies = responder_(packet, peer_);
            if (!replies) return false;
            for (const Bytes& reply : *replies)
                cutter_.cut(reply, toSend_);
        }
        return true;
    }

    void close() {
        std::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    const GamePort::Responder& responder_;
    DropTally& drops_;
    PieceJoiner joiner_;
    PieceCutter cutter_;
    Peer peer_;
    std::array<unsigned char, kReadSize> received_{};
    Bytes toSend_;
    int packetsReceived_ = 0;
    bool hasSentPacket_ = false;
    double lastPacketAt_;  // or of the connect, before the first packet
    double packetBegunAt_ = 0;
};

}  // namespace

class GamePort::Loop {
public:
    Loop(int preferredPort, Responder responder) : responder_(std::move(responder)) {
        // Port 0 lets the system choose a free one, so port() has to be asked for the real number.
        if (!listenOn(preferredPort) && !listenOn(0))
            throw ServerError("cannot listen on the loopback interface");
        accept();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    void poll() {
        // What has arrived is read before the clocks are looked at.
        context_.poll();
        sweep();
    }

    void run(std::optional<int> lifeline) {
        asio::signal_set signals(context_, SIGINT, SIGTERM);
        signals.async_wait([this](std::error_code, int) { context_.stop(); });

        asio::posix::stream_descriptor pipe(context_);
        char nothing = 0;
        if (lifeline) {
            // The descriptor now belongs to pipe, which closes it when run returns.
            pipe.assign(*lifeline);
            // Error and count are ignored: a byte that arrives stops the server just as the closed
            // end does.
            pipe.async_read_some(asio::buffer(&nothing, 1),
                                 [this](std::error_code, std::size_t) { context_.stop(); });
        }

        while (!context_.stopped()) {
            context_.run_for(kSweepInterval);
            sweep();
        }
    }

private:
    using Table = std::vector<std::weak_ptr<Connection>>;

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
            if (!error) {
                // Must come before makeRoom, which locks each entry unchecked; it also spares open
                // connections while a closed one still holds a place.
                forgetClosed();
                if (connections_.size() >= kMostConnections) makeRoom();
                const auto connection = std::make_shared<Connection>(std::move(socket), responder_, drops_);
                connections_.push_back(connection);
                connection->read();
            }
            accept();
        });
    }

    /// A full table would otherwise let idle or trickling connections keep everybody else out.
    void makeRoom() {
        // False sorts before true: of (false, 90), (true, 20) and (true, 50) the first goes,
        // though it is the latest, and after it (true, 20).
        const auto first = std::ranges::min_element(
            connections_, {}, [](const auto& connection) { return connection.lock()->displacement(); });
        first->lock()->drop(kGaveUpPlace);
        connections_.erase(first);
    }

    void forgetClosed() {
        std::erase_if(connections_, [](const auto& entry) {
            const auto connection = entry.lock();
            return !connection || !connection->isOpen();
        });
    }

    void sweep() {
        forgetClosed();
        const double time = now();
        // The entries are alive, since forgetClosed has just run and no handler runs in between. A
        // drop closes the socket but leaves the table unchanged.
        for (const auto& connection : connections_)
            connection.lock()->dropIfStalled(time);
        drops_.report();
    }

    // Declared before context_ and so destroyed after it: the handlers that die with the context
    // own connections that refer to responder_ and drops_.
    Responder responder_;
    DropTally drops_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_{context_};
    Table connections_;
};

GamePort::GamePort(int preferredPort, Responder responder)
    : loop_(std::make_unique<Loop>(preferredPort, std::move(responder))) {}

// Defined here because unique_ptr can destroy Loop only where that class is complete.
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
