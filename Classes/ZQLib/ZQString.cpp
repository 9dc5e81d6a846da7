/*
 * Parses, searches, edits and splits text, all on the one `std::string` that a `ZQString` wraps.
 * Positions and lengths count bytes, not characters.
 */
#include "ZQLib/ZQString.h"

#include <cstdlib>
#include <vector>

namespace zqLib {
namespace {

constexpr int kDecimal = 10;

// Taken as unsigned, bytes from 128 up, as in UTF-8 text, stay visible; as signed chars they would
// compare below the space.
bool isVisible(unsigned char byte) {
    return byte > ' ';
}

}  // namespace

ZQString::ZQString(double number) : text_(std::to_string(number)) {}

ZQPtrArray<unsigned char> ZQString::getBytes() const {
    return ZQPtrArray<unsigned char>::copyOf(text_);
}

int ZQString::intValue() const {
    // Clamped rather than cut off, so "3000000000" reads as 2147483647.
    return static_cast<int>(std::clamp<long long>(longValue(), INT32_MIN, INT32_MAX));
}

long long ZQString::longValue() const {
    return std::strtoll(c_str(), nullptr, kDecimal);
}

double ZQString::doubleValue() const {
    return std::strtod(c_str(), nullptr);
}

int ZQString::find(const ZQString& what) const {
    const std::size_t position = text_.find(what.text_);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

ZQString ZQString::substring(int start, int count) const {
    return text_.substr(start, count);
}

void ZQString::erase(int start, int count) {
    text_.erase(start, count);
}

ZQString& ZQString::replace(int start, int count, const ZQString& text) {
    text_.replace(start, count, text.text_);
    return *this;
}

void ZQString::pop() {
    if (!text_.empty()) text_.pop_back();
}

ZQString& ZQString::findReplace(const ZQString& what, const ZQString& with) {
    const int position = find(what);
    return position < 0 ? *this : replace(position, what.length(), with);
}

ZQString ZQString::trim() const {
    const auto first = std::find_if(text_.begin(), text_.end(), isVisible);
    const auto last = std::find_if(text_.rbegin(), text_.rend(), isVisible).base();
    // In blank text `first` is the end and `last` the beginning, which is no valid range to copy.
    return first < last ? std::string(first, last) : std::string();
}

ZQPtrArray<ZQString> ZQString::split(const char* delimiters, bool) const {
    std::vector<std::string> tokens;
    for (std::size_t start = text_.find_first_not_of(delimiters); start != std::string::npos;) {
        const std::size_t end = text_.find_first_of(delimiters, start);
        // For the last token `end` may be npos: `substr` then stops at the end of the text, and
        // the search from npos ends the loop.
        tokens.push_back(text_.substr(start, end - start));
        start = text_.find_first_not_of(delimiters, end);
    }
    if (tokens.empty()) return nullptr;
    return ZQPtrArray<ZQString>::copyOf(tokens);
}

void ZQCombineString::add(const ZQString& value) {
    // A flag tells the first value, not an empty `combined_`, so an empty text followed by "a"
    // still gives ",a".
    if (!std::exchange(first_, false)) combined_ += ",";
    combined_ += value;
}

}  // namespace zqLib
