/*
 * Flattens a JSON object into a map of texts and writes such a map back as indented JSON.
 */
#include "Engine/Files/JsonDictionary.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::optional<JsonDictionary> JsonDictionary::parse(std::string_view text) {
    const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that fails to parse gives a discarded value, which is no object either, so one test
    // covers both.
    if (!object.is_object()) return std::nullopt;

    std::map<std::string, std::string> values;
    for (const auto& [key, value] : object.items()) {
        // Dumping a string would keep its quotes and escapes.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
    }
    return JsonDictionary(std::move(values));
}

std::string JsonDictionary::getString(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string() : entry->second;
}

std::string JsonDictionary::toJson() const {
    constexpr int kIndent = 2;
    // Numbers come back as strings: a parsed 5 is written "5".
    return json(values_).dump(kIndent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
}

}  // namespace engine
