/*
 * Cuts the parameters out of a web address and keeps them in a map. For "page?a=1&b=2&a=3&c" it
 * holds a = "1", b = "2" and c = "c".
 */
#include "Platform/HttpParamGetter.h"

HttpParamGetter::HttpParamGetter(const std::string& address) {
    splitValueKeyByParamStr(splitOutParamStr(address));
}

std::string HttpParamGetter::getStringByKey(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string();
}

std::vector<std::string> HttpParamGetter::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> parts;
    for (auto start = text.find_first_not_of(delimiters); start != std::string::npos;) {
        // For the last part `end` is `npos`: `substr` then runs to the end of the text, and the
        // next search finds nothing, which ends the loop.
        const auto end = text.find_first_of(delimiters, start);
        parts.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return parts;
}

std::string HttpParamGetter::splitOutParamStr(const std::string& address) {
    const auto parts = split(address, "?");
    return parts.empty() ? std::string() : parts.back();
}

void HttpParamGetter::splitValueKeyByParamStr(const std::string& parameters) {
    for (const std::string& parameter : split(parameters, "&")) {
        const auto words = split(parameter, "=");
        // A parameter of nothing but "=" yields no words, and `front` needs one. `emplace` leaves
        // an existing key alone.
        if (!words.empty()) values_.emplace(words.front(), words.back());
    }
}
