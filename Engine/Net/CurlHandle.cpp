#include "Engine/Net/CurlHandle.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kLoopbackHosts = "localhost,127.0.0.0/8,::1";

/// A list given to libcurl replaces the user's own, so that one is carried over.
std::string hostsWithoutProxy() {
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* value = std::getenv(variable);
        const std::string hosts = value != nullptr ? value : "";
        if (!hosts.empty()) return hosts == "*" ? hosts : hosts + ',' + kLoopbackHosts;
    }
    return kLoopbackHosts;
}

}  // namespace

CurlHandle openTransfer(const std::string& url) {
    CurlHandle handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) return handle;
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);  // other threads run beside this one
    return handle;
}

}  // namespace engine
