#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// An HTTP server on a free loopback port, for as long as the object lives. Unknown paths answer 404.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;    ///< decoded, without the query
        std::string target;  ///< as it was sent, with the query
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string location;  ///< for redirections
        bool cutOff = false;   ///< the connection ends halfway through the body
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    int port() const;

    /// The address of a path such as "/version"; without one, the base address with no "/" at its end.
    std::string url(const std::string& path = {}) const;

    /// Sets or replaces the answer to GET, HEAD and POST requests for a path.
    void serve(const std::string& path, const std::string& body, int status = 200);

    /// The same with a handler, which runs on a thread of the server.
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);

    /// Every request so far, in order of arrival.
    std::vector<Request> requests() const;

    /// An address at which connections are refused.
    static std::string unreachableUrl();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
