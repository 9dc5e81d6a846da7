/*
 * Formats in two passes, one to measure and one to write, so that text of any length fits.
 */
#include "Engine/Base/Format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    std::string text = formatList(pattern, values);
    va_end(values);
    return text;
}

std::string formatList(const char* pattern, va_list values) {
    va_list measured;
    // Reading a `va_list` uses it up, so the measuring pass gets a copy.
    va_copy(measured, values);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    return text;
}

}  // namespace engine
