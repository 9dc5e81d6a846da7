/*
 * Turns the bytes a client has sent into an `HttpRequest`, or into the status that refuses them.
 * `endOfHead` tells how much of the input is the head, and `parse` takes just that much, cutting
 * the request line and then one field after another off the front of a shrinking view. What the
 * request keeps is copied into its own strings, so it does not depend on the bytes it came from.
 */
#include "LocalServer/Updates/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace localserver {
namespace {

using http::kBadRequest;
constexpr int kHexadecimal = 16;

// The characters are compared as `unsigned char`, since `std::tolower` is undefined for negative
// values other than EOF.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The next line, without its end, which may be a bare line feed.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a line feed the rest of the text is the line and nothing remains, so further calls
    // give empty lines and a loop over fields ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::optional<std::string> withoutEscapes(std::string_view target) {
    std::string path;
    for (std::size_t at = 0; at < target.size(); ++at) {
        if (target[at] != '%') {
            path += target[at];
            continue;
        }
        unsigned value = 0;
        const char* digits = target.data() + at + 1;
        // The length is checked before the digits are read, and both must be hexadecimal: "%2F"
        // gives "/", while "%2" and "%2G" refuse the whole target.
        if (at + 2 >= target.size() ||
            std::from_chars(digits, digits + 2, value, kHexadecimal).ptr != digits + 2)
            return std::nullopt;
        path += static_cast<char>(value);
        at += 2;
    }
    return path;
}

}  // namespace

namespace http {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::size_t> decimal(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, signs and numbers too large for `size_t` are refused: "12" gives 12,
    // but "12a" and "+12" give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace http

std::size_t HttpRequest::endOfHead(std::string_view bytes) {
    const std::size_t crlf = bytes.find("\r\n\r\n");
    const std::size_t lf = bytes.find("\n\n");
    // The earlier ending counts, since a later one may lie in the body.
    if (crlf != std::string_view::npos && (lf == std::string_view::npos || crlf < lf)) return crlf + 4;
    return lf == std::string_view::npos ? lf : lf + 2;
}

std::variant<HttpRequest, int> HttpRequest::parse(std::string_view head) {
    HttpRequest request;
    const std::string_view line = takeLine(head);
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    // Two separate spaces are needed. The cuts are at the first and the last, so "GET /a b
    // HTTP/1.1" asks for "/a b".
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return kBadRequest;
    request.method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (!line.substr(lastSpace + 1).starts_with("HTTP/1.") || !target.starts_with('/')) return kBadRequest;
    // The query is cut off before the escapes are undone, so that a "%3F" stays in the path as a
    // question mark.
    const auto path = withoutEscapes(target.substr(0, target.find_first_of("?#")));
    if (!path) return kBadRequest;
    request.path = *path;

    std::optional<std::size_t> length;
    for (std::string_view field = takeLine(head); !field.empty(); field = takeLine(head)) {
        const std::size_t colon = field.find(':');
        const std::string_view name = field.substr(0, colon);
        // This also refuses a field continued on a second line, which begins with a blank.
        if (colon == std::string_view::npos || name.empty() ||
            name.find_first_of(" \t") != std::string_view::npos)
            return kBadRequest;
        const std::string_view value = http::trimmed(field.substr(colon + 1));
        if (equalsIgnoringCase(name, "Range")) request.range = std::string(value);
        if (equalsIgnoringCase(name, "Transfer-Encoding")) return http::kLengthRequired;
        if (!equalsIgnoringCase(name, "Content-Length")) continue;
        const auto count = http::decimal(value);
        // A repeated length passes only if it agrees: 5 and 5 give 5, but 5 and 6 are a bad
        // request.
        if (!count || (length && *length != *count)) return kBadRequest;
        length = request.contentLength = *count;
    }
    return request;
}

}  // namespace localserver
