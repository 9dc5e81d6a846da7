/*
 * Fetches a web address with libcurl and gathers the body in a string.
 */
#include "Platform/GetIP.h"

#include "Engine/Base/Log.h"
#include "Engine/Net/CurlHandle.h"

namespace {

// libcurl may deliver the body in several blocks, without a closing zero. Returning any other
// count than it passed in would abort the transfer.
std::size_t appendBlock(char* block, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(block, size * count);
    return size * count;
}

}  // namespace

std::string GetIP::get(const std::string& url, int timeoutSeconds) {
    std::string body;
    const engine::CurlHandle handle = engine::openTransfer(url);
    if (!handle) return body;

    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);  // an error page is no address
    if (timeoutSeconds != kNoTimeout)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));

    // A failure is only logged. If time runs out halfway, the caller gets the half that came, so a
    // non-empty result doesn't prove success.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        engine::logWarning("Cannot fetch the server's address: %s", curl_easy_strerror(result));
    return body;
}
