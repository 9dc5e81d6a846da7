#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Base/Object.h"

namespace engine {

class HttpRequest;
class Scheduler;

struct HttpResponse {
    Ref<HttpRequest> request;
    bool succeeded = false;  ///< the transfer completed with a 2xx status
    int status = 0;          ///< 0 when no server answered
    std::string body;
    std::string error;  ///< why it did not succeed
};

/// What to ask of a server. The client holds a reference from `send` until the completion has run.
class HttpRequest : public Object {
public:
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;  ///< of a POST, sent as a form
    std::string tag;   ///< the sender's own label; never sent

    /// Runs once, on the main thread, in a later frame than `send`. Sending takes it out of the request, so
    /// it may hold a Ref to whoever holds the request.
    std::function<void(const HttpResponse&)> onCompleted;
};

/// Runs HTTP and HTTPS requests side by side without blocking, a little in every frame. Main thread only.
///
/// Requests still under way when the client ends are dropped without a completion.
class HttpClient : public Object {
public:
    /// The client that the stage's scheduler drives.
    static HttpClient& shared();

    explicit HttpClient(Scheduler& scheduler);
    ~HttpClient() override;

    void send(HttpRequest* request);
    bool isIdle() const;

private:
    struct Transfers;

    void poll();

    Ref<Scheduler> scheduler_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
