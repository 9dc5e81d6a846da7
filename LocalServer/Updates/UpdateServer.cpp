#include "LocalServer/Updates/UpdateServer.h"

#include <algorithm>
#include <array>
#include <thread>
#include <tuple>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "Engine/Base/Clock.h"
#include "LocalServer/Net/DropTally.h"
#include "LocalServer/ServerError.h"
#include "LocalServer/Updates/HttpReply.h"
#include "LocalServer/Updates/UpdatePackage.h"

namespace localserver {
namespace {

using asio::ip::tcp;
using Files = HttpReply::Files;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kRoot = "/DerivEzudud";
constexpr std::size_t kLargestHead = 8 * 1024;
constexpr std::size_t kLargestBody = 1024;
constexpr std::size_t kReadSize = 2048;
/// How often the deadlines are looked at; a request has this much more time at most.
constexpr std::chrono::milliseconds kSweepInterval{250};
/// After a failed accept, such as one for want of descriptors, so as not to spin.
constexpr std::chrono::milliseconds kAcceptPause{100};

constexpr const char* kTookTooLong = "took too long over their requests";
constexpr const char* kGaveUpPlace = "gave their places to newcomers";

double now() {
    return engine::Clock::shared().seconds();
}

Files layOut(const std::string& gameVersion, const UpdatePackage& package, int gamePort) {
    const std::string base = std::string(kRoot) + "/" + gameVersion + "/";
    Files files{
        // The first 0 keeps the publisher's web log-in out of the log-in chooser.
        {base + "ip_data_android.txt", std::string(kHost) + ":" + std::to_string(gamePort) + ",0,0"},
        {base + "version_game", gameVersion + "\n"},
        {base + "version_data", package.dataVersion + "\n"},
    };
    // The language is chosen when the content is built, so all three packages are the same.
    for (const char* language : {"package_tw/", "package_th/", "package_en/"}) {
        const std::string folder = base + language;
        files[folder + "folder_data"] = "update\n";
        const std::string update = folder + "update/";
        // The game asks for the folder itself to learn that it exists.
        files[folder + "update"] = files[update] = "";
        for (const auto& [name, content] : package.files)
            files[update + name] = content;
    }
    return files;
}

/// One connection: it reads one request, answers it and closes. It lives for as long as one of its
/// operations is pending.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(tcp::socket socket, const Files& files) : socket_(std::move(socket)), files_(files) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        socket_.async_read_some(asio::buffer(room_),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (error) return self->close();
                                    self->received_.append(self->room_.data(), count);
                                    self->take();
                                });
    }

    bool isOpen() const { return socket_.is_open(); }
    /// Orders connections from the first to give up its place to the last.
    auto displacement() const { return std::tuple(isAnswering_, connectedAt_); }
    bool isLate(double time) const {
        return !isAnswering_ && time - connectedAt_ >= UpdateServer::kSecondsForRequest;
    }

    void close() {
        std::error_code ignored;
        socket_.close(ignored);
    }

private:
    void take() {
        if (!request_) {
            const std::size_t end = HttpRequest::endOfHead(received_);
            if (end == std::string::npos && received_.size() <= kLargestHead) return read();
            if (end > kLargestHead)  // npos as well: a head too long to have ended
                return answer(HttpReply::ofStatus(http::kFieldsTooLarge));
            auto parsed = HttpRequest::parse(std::string_view(received_).substr(0, end));
            if (const int* status = std::get_if<int>(&parsed)) return answer(HttpReply::ofStatus(*status));
            request_ = std::get<HttpRequest>(std::move(parsed));
            bodyAt_ = end;
            if (request_->contentLength > kLargestBody)
                return answer(HttpReply::ofStatus(http::kContentTooLarge));
        }
        // A body has no meaning here, but is read so that closing does not cut the answer off.
        if (received_.size() - bodyAt_ < request_->contentLength) return read();
        answer(HttpReply::to(*request_, files_));
    }

    void answer(HttpReply reply) {
        isAnswering_ = true;
        reply_ = std::move(reply);
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(reply_.head),
                                                        asio::buffer(reply_.body())};
        asio::async_write(socket_, buffers,
                          [self = shared_from_this()](std::error_code, std::size_t) { self->close(); });
    }

    tcp::socket socket_;
    const Files& files_;
    double connectedAt_ = now();
    std::array<char, kReadSize> room_{};
    std::string received_;
    std::optional<HttpRequest> request_;
    std::size_t bodyAt_ = 0;
    bool isAnswering_ = false;
    HttpReply reply_;
};

}  // namespace

class UpdateServer::Loop {
public:
    Loop(int port, Files files) : files_(std::move(files)) {
        try {
            acceptor_ = tcp::acceptor(
                context_, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        } catch (const std::system_error&) {
            throw ServerError("cannot listen on port " + std::to_string(port) + "; it may be taken");
        }
        port_ = acceptor_.local_endpoint().port();
        accept();
        sweepLater();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Loop() {
        context_.stop();
        thread_.join();
    }

    /// Read before the thread starts, since the acceptor is the thread's from then on.
    int port() const { return port_; }

private:
    void accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                pause_.expires_after(kAcceptPause);
                pause_.async_wait([this](std::error_code) { accept(); });
                return;
            }
            forgetClosed();
            if (exchanges_.size() >= kMostConnections) makeRoom();
            const auto exchange = std::make_shared<Exchange>(std::move(socket), files_);
            exchanges_.push_back(exchange);
            exchange->read();
            accept();
        });
    }

    void makeRoom() {
        const auto first = std::ranges::min_element(
            exchanges_, {}, [](const auto& exchange) { return exchange.lock()->displacement(); });
        first->lock()->close();
        drops_.count(kGaveUpPlace);
        exchanges_.erase(first);
    }

    void forgetClosed() {
        std::erase_if(exchanges_, [](const auto& entry) {
            const auto exchange = entry.lock();
            return !exchange || !exchange->isOpen();
        });
    }

    void sweepLater() {
        sweeper_.expires_after(kSweepInterval);
        sweeper_.async_wait([this](std::error_code error) {
            if (error) return;
            forgetClosed();
            const double time = now();
            for (const auto& entry : exchanges_) {
                const auto exchange = entry.lock();
                if (!exchange->isLate(time)) continue;
                exchange->close();
                drops_.count(kTookTooLong);
            }
            drops_.report();
            sweepLater();
        });
    }

    // The files outlive the context, whose end takes the last connections with it.
    const Files files_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_{context_};
    asio::steady_timer sweeper_{context_};
    asio::steady_timer pause_{context_};
    std::vector<std::weak_ptr<Exchange>> exchanges_;
    DropTally drops_;
    int port_ = 0;
    std::thread thread_;
};

UpdateServer::UpdateServer(int port, const std::string& gameVersion, const UpdatePackage& package,
                           int gamePort)
    : loop_(std::make_unique<Loop>(port, layOut(gameVersion, package, gamePort))), port_(loop_->port()) {}

UpdateServer::~UpdateServer() = default;

std::string UpdateServer::address() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + kRoot;
}

}  // namespace localserver
