/*
 * Drives libcurl's multi interface from the scheduler, so that transfers advance a little each
 * frame without blocking. Sending wraps the request in a transfer and asks for a poll every frame.
 * The poll lets libcurl work, notes which transfers have ended, takes finished or overdue ones out
 * of the list and then runs their completions.
 */
#include "Engine/Net/HttpClient.h"

#include <list>
#include <optional>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Net/CurlHandle.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

constexpr double kTimeLimitSeconds = 60;
constexpr long kMaxRedirections = 5;
constexpr std::size_t kMaxBodySize = 16U << 20U;

// Taking fewer bytes than offered makes libcurl end the transfer with a write error, so a body
// over 16 MiB fails instead of growing further.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

/// One request on its way.
class Transfer {
public:
    Transfer(CURLM* group, HttpRequest& request)
        : group_(group),
          handle_(openTransfer(request.url)),
          onCompleted_(std::exchange(request.onCompleted, nullptr)),
          response_{&request} {
        // libcurl keeps this address and that of the body, so a transfer must stay where it was
        // built: it cannot be copied, and a list holds it.
        curl_easy_setopt(handle_.get(), CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle_.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_.get(), CURLOPT_MAXREDIRS, kMaxRedirections);
        curl_easy_setopt(handle_.get(), CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle_.get(), CURLOPT_WRITEDATA, &response_.body);
        if (request.method == HttpRequest::Method::Post) {
            // The size goes first, because the next option copies that many bytes; without it the
            // copy would stop at a zero byte.
            curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle_.get(), CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // A null handle from `openTransfer` is refused here too. The failure is only noted, and
        // the next poll reports it.
        if (curl_multi_add_handle(group_, handle_.get()) != CURLM_OK) result = CURLE_FAILED_INIT;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Runs before the members are destroyed, so the handle leaves the group before it is cleaned
    // up.
    ~Transfer() { curl_multi_remove_handle(group_, handle_.get()); }

    bool isOver() const { return result || Clock::shared().seconds() >= deadline_; }

    void complete() {
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // An empty result also differs from CURLE_OK: the time limit ended the transfer, which is
        // reported as timed out.
        if (result != CURLE_OK)
            response_.error = curl_easy_strerror(result.value_or(CURLE_OPERATION_TIMEDOUT));
        else if (status / 100 != 2)
            response_.error = "HTTP status " + std::to_string(status);
        response_.succeeded = response_.error.empty();
        if (onCompleted_) onCompleted_(response_);
    }

    std::optional<CURLcode> result;  // empty until the transfer has ended by itself

private:
    CURLM* group_;
    CurlHandle handle_;
    double deadline_ = Clock::shared().seconds() + kTimeLimitSeconds;
    std::function<void(const HttpResponse&)> onCompleted_;
    HttpResponse response_;
};

}  // namespace

struct HttpClient::Transfers {
    // Declared before the list and so destroyed after it, since each transfer needs the group in
    // its destructor.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> group{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> running;
};

HttpClient& HttpClient::shared() {
    // Never destroyed: what its completions hold may need other singletons, which end in no known order.
    static auto* const instance = new HttpClient(Stage::shared().scheduler());
    return *instance;
}

HttpClient::HttpClient(Scheduler& scheduler) : scheduler_(&scheduler) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest* request) {
    if (!ENGINE_ASSERT(request != nullptr, "no request to send")) return;
    transfers_->running.emplace_back(transfers_->group.get(), *request);
    scheduler_->everyFrame(this, [this](float) { poll(); });
}

bool HttpClient::isIdle() const {
    return transfers_->running.empty();
}

void HttpClient::poll() {
    int count = 0;
    curl_multi_perform(transfers_->group.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->group.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->result = message->data.result;
    }

    // Taken out first, because a completion may send again.
    auto& running = transfers_->running;
    std::list<Transfer> over;
    for (auto next = running.begin(); next != running.end();)
        if (const auto transfer = next++; transfer->isOver()) over.splice(over.end(), running, transfer);
    // Comes before the completions: a send from one of them would otherwise lose the polling it
    // has just asked for.
    if (running.empty()) scheduler_->cancelEveryFrame(this);
    for (auto& transfer : over)
        transfer.complete();
}

}  // namespace engine
