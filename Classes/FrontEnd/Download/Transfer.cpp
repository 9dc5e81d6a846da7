/*
 * Makes each request on a curl handle of its own and blocks until it ends. `download` and `post`
 * share `perform`, which passes the body to a sink block by block and lets the progress callback
 * or a stall end the transfer. `askForHeaders` does without both and sets a time limit instead.
 * Only `download` judges the HTTP status.
 */
#include "FrontEnd/Download/Transfer.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Net/CurlHandle.h"

namespace transfer {
namespace {

constexpr long kHeadersTimeLimitSeconds = 10;
constexpr long kFirstSuccessStatus = 200;
constexpr long kFirstRedirectionStatus = 300;

using Handle = engine::CurlHandle;

Handle open(const std::string& url) {
    Handle handle = engine::openTransfer(url);
    if (!handle) engine::logWarning("can not init curl");
    return handle;
}

struct Download {
    const Sink& sink;
    const Progress& progress;
    // Counts from the start of the request, so connecting falls under the stall limit too.
    double lastBlockAt = engine::Clock::shared().seconds();

    static std::size_t onBlock(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& download = *static_cast<Download*>(self);
        download.lastBlockAt = engine::Clock::shared().seconds();
        // curl takes any number other than `count` for a write error and ends the transfer.
        return download.sink({bytes, count}) ? count : 0;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/,
                          curl_off_t /*sent*/) {
        const auto& download = *static_cast<Download*>(self);
        // Every block moves the limit on, so a slow download may last long: with the last block at
        // second 100, the first report after second 120 ends it.
        const bool stalled = engine::Clock::shared().seconds() - download.lastBlockAt > kStallSeconds;
        return download.progress(received, total) && !stalled ? 0 : 1;
    }
};

/// True when a whole answer has come.
bool perform(const Handle& handle, const std::string& url, const Sink& sink, const Progress& progress) {
    // curl keeps only a pointer to this, which is enough because the transfer is over before
    // `perform` returns.
    Download state{sink, progress};
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Download::onBlock);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, Download::onProgress);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &state);
    // Progress reports are off by default in curl; without this line neither a cancel nor a stall
    // would be noticed.
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);

    if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
        engine::logWarning("Cannot download %s: %s", url.c_str(), curl_easy_strerror(result));
        return false;
    }
    return true;
}

}  // namespace

bool download(const std::string& url, const Sink& sink, const Progress& progress) {
    const Handle handle = open(url);
    if (!handle) return false;
    if (!perform(handle, url, sink, progress)) return false;

    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // The body has gone to the sink by now, even that of an error page, so a caller must discard
    // it when this gives false.
    if (status >= kFirstSuccessStatus && status < kFirstRedirectionStatus) return true;
    engine::logWarning("Cannot download %s: HTTP status %ld", url.c_str(), status);
    return false;
}

std::optional<std::string> post(const std::string& url) {
    const Handle handle = open(url);
    if (!handle) return std::nullopt;
    std::string answer;
    const Sink keep = [&](std::string_view block) {
        answer += block;
        return true;
    };
    const Progress goOn = [](std::int64_t, std::int64_t) { return true; };
    // This option makes the request a POST. curl doesn't copy the data, so it must outlive the
    // transfer, as a literal does.
    curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, "");
    return perform(handle, url, keep, goOn) ? std::optional(answer) : std::nullopt;
}

std::optional<Headers> askForHeaders(const std::string& url) {
    const Handle handle = open(url);
    if (!handle) return std::nullopt;
    curl_easy_setopt(handle.get(), CURLOPT_NOBODY, 1L);
    // Limits the whole request, since no stall check runs here.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, kHeadersTimeLimitSeconds);
    if (curl_easy_perform(handle.get()) != CURLE_OK) return std::nullopt;
    curl_off_t length = -1;
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return Headers{length};
}

}  // namespace transfer
