#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// A transfer of that address, for any thread; null when libcurl cannot make one.
///
/// It speaks only HTTP and HTTPS, since addresses also come from servers. The user's proxy settings hold,
/// except for this machine's own addresses, which a proxy could not reach.
CurlHandle openTransfer(const std::string& url);

}  // namespace engine
