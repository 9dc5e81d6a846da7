#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Blocking HTTP and HTTPS requests, for any thread. Every other protocol is refused.
namespace transfer {

/// A download that has received nothing for this long, by the engine's clock, fails.
constexpr double kStallSeconds = 20;

/// Takes the next block of the body; false fails the download.
using Sink = std::function<bool(std::string_view block)>;
/// Called about once a second at the least; false ends the download. The total is 0 while unknown.
using Progress = std::function<bool(std::int64_t received, std::int64_t total)>;

/// True when the whole body has come with a status of success. The reason for a failure is logged.
bool download(const std::string& url, const Sink& sink, const Progress& progress);

/// The answer to a POST without a body, whatever its status. The reason for a failure is logged.
std::optional<std::string> post(const std::string& url);

struct Headers {
    std::int64_t contentLength = -1;  ///< -1 when the server does not say
};

/// Asks for the headers alone. Any answer counts, whatever its status.
std::optional<Headers> askForHeaders(const std::string& url);

}  // namespace transfer
