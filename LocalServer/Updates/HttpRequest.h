#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace localserver {

/// The head of one HTTP/1.x request, as far as the update server needs it.
struct HttpRequest {
    /// Where the head ends, after its empty line; `npos` while it has not all come.
    static std::size_t endOfHead(std::string_view bytes);
    /// A head that `endOfHead` has found whole, or the status that answers a malformed one.
    static std::variant<HttpRequest, int> parse(std::string_view head);

    std::string method;
    std::string path;  // with its escapes undone and without its query
    std::optional<std::string> range;
    std::size_t contentLength = 0;
};

namespace http {

inline constexpr int kOk = 200;
inline constexpr int kPartialContent = 206;
inline constexpr int kBadRequest = 400;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kContentTooLarge = 413;
inline constexpr int kRangeNotSatisfiable = 416;
inline constexpr int kFieldsTooLarge = 431;
inline constexpr int kLengthRequired = 411;  // for a body sent in chunks, which no request here needs

/// Without the blanks around it.
std::string_view trimmed(std::string_view text);
/// The decimal number that is the whole text, or nothing.
std::optional<std::size_t> decimal(std::string_view text);

}  // namespace http

}  // namespace localserver
