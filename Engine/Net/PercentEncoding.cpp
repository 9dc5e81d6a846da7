/*
 * Lets libcurl do the escaping and copies its buffer, which the smart pointer then frees.
 */
#include "Engine/Net/PercentEncoding.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

std::string percentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace engine
