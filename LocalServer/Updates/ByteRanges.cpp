/*
 * Turns the text of a Range field and a file's size into the whole file, a list of parts or a
 * refusal. Each item between commas is parsed and clipped to the file first, and the collected
 * ranges are then judged together. A malformed item ends the reading at once with the whole file.
 */
#include "LocalServer/Updates/ByteRanges.h"

#include <algorithm>
#include <optional>

#include "LocalServer/Updates/HttpRequest.h"

namespace localserver {
namespace {

constexpr std::string_view kUnit = "bytes=";

/// Nothing when the text is no range; an empty range (first above last) when it lies beyond the file.
std::optional<ByteRanges::Range> rangeOf(std::string_view text, std::size_t fileSize) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view from = text.substr(0, dash);
    const std::string_view to = text.substr(dash + 1);
    const ByteRanges::Range beyond{1, 0};

    if (from.empty()) {  // the last bytes
        const auto count = http::decimal(to);
        if (!count) return std::nullopt;
        if (*count == 0 || fileSize == 0) return beyond;
        // A count larger than the file is cut to its size, so the subtraction cannot wrap: the
        // last 500 bytes of a 200-byte file are 0 to 199.
        return ByteRanges::Range{fileSize - std::min(*count, fileSize), fileSize - 1};
    }
    const auto first = http::decimal(from);
    // For an empty file `fileSize - 1` wraps to the largest value, but `beyond` is returned before
    // that value is used.
    const auto last = to.empty() ? std::optional(fileSize - 1) : http::decimal(to);
    if (!first || !last || (!to.empty() && *last < *first)) return std::nullopt;
    if (*first >= fileSize) return beyond;
    return ByteRanges::Range{*first, std::min(*last, fileSize - 1)};
}

}  // namespace

ByteRanges ByteRanges::of(std::string_view field, std::size_t fileSize) {
    ByteRanges asked;
    if (!field.starts_with(kUnit)) return asked;
    field.remove_prefix(kUnit.size());

    // The count is checked as the field is read, so that a long list costs no more than a short one.
    std::vector<Range> ranges;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view item = http::trimmed(field.substr(0, comma));
        field.remove_prefix(comma == std::string_view::npos ? field.size() : comma + 1);
        if (item.empty()) continue;
        const auto range = rangeOf(item, fileSize);
        if (!range) return asked;
        // Tested after parsing, so a malformed ninth item gives the whole file and a well-formed
        // one a refusal.
        if (ranges.size() == kMost) {
            asked.answer = Answer::Refused;
            return asked;
        }
        ranges.push_back(*range);
    }
    if (ranges.empty()) return asked;

    std::vector<Range> sorted = ranges;
    std::ranges::sort(sorted, {}, &Range::first);
    const bool beyondTheFile =
        std::ranges::any_of(sorted, [](const Range& range) { return range.first > range.last; });
    // Sorted by first byte, only neighbours need comparing. Ranges 0-4 and 5-9 pass, while 0-5 and
    // 5-9 share a byte and are refused.
    const bool overlapping = std::ranges::adjacent_find(sorted, [](const Range& a, const Range& b) {
                                 return b.first <= a.last;
                             }) != sorted.end();
    asked.answer = beyondTheFile || overlapping ? Answer::Refused : Answer::Parts;
    if (asked.answer == Answer::Parts) asked.ranges = std::move(ranges);
    return asked;
}

}  // namespace localserver
