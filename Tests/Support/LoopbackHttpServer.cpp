/*
 * Runs an httplib server on its own thread and answers requests from a map of handlers, looked up
 * by exact path. The constructor returns only once the server is running, and the destructor stops
 * it and joins the thread. The handlers and the recorded requests are shared between the server's
 * threads and the test, so both are used under the mutex in State.
 */
#include "Tests/Support/LoopbackHttpServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;

}  // namespace

struct LoopbackHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    Reply answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that end in a 404 are listed too.
        requests.push_back(request);
        const auto entry = handlers.find(request.path);
        if (entry == handlers.end()) return {"", kNotFound};
        // The handler is copied and run without the lock. It may therefore call serve, handle or
        // requests on this server without a deadlock, and replacing it meanwhile does not destroy
        // the copy that is running.
        const auto handler = entry->second;
        lock.unlock();
        return handler(request);
    }
};

LoopbackHttpServer::LoopbackHttpServer() : state_(std::make_unique<State>()) {
    const httplib::Server::Handler answer = [this](const httplib::Request& request,
                                                   httplib::Response& response) {
        const Reply reply = state_->answer({request.method, request.path, request.target, request.body});
        response.status = reply.status;
        // The full length is announced but only half is written, and returning false makes httplib
        // give up the connection: a body of 10 bytes promises 10 and delivers 5. The body is
        // captured by value because this runs after the handler has returned, when reply is gone.
        const auto sendHalf = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        if (reply.cutOff)
            response.set_content_provider(reply.body.size(), kContentType, sendHalf);
        else
            response.set_content(reply.body, kContentType);
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    };
    auto& server = state_->server;
    server.Get(".*", answer).Post(".*", answer);

    // A connection kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);

    // Binding is separate from listening, so the port is known before the thread starts.
    state_->port = server.bind_to_any_port(kHost);
    if (state_->port < 0) throw std::runtime_error("no free loopback port");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });

    // Stopping a server that is not running yet has no effect.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stopping makes listen_after_bind return, which lets the join finish. Destroying State with
    // the thread still joinable would terminate the process.
    state_->server.stop();
    state_->thread.join();
}

int LoopbackHttpServer::port() const {
    return state_->port;
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(port()) + path;
}

void LoopbackHttpServer::serve(const std::string& path, const std::string& body, int status) {
    handle(path, [body, status](const Request&) { return Reply{body, status}; });
}

void LoopbackHttpServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    // The list is copied under the lock, so the caller's copy stays as it is while further
    // requests come in.
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

// A privileged port, which no other test can be given.
std::string LoopbackHttpServer::unreachableUrl() {
    return std::string("http://") + kHost + ":1";
}

}  // namespace support
