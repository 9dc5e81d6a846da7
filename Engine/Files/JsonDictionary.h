#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The plain members of a JSON object, as texts. Members that are null, arrays or objects are left out.
class JsonDictionary {
public:
    explicit JsonDictionary(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    /// Nothing unless the text is one JSON object.
    static std::optional<JsonDictionary> parse(std::string_view text);

    /// A number or boolean reads as it is written in JSON; a missing member as "".
    std::string getString(const std::string& key) const;

    /// Bytes that are not UTF-8 are written as the replacement character.
    std::string toJson() const;

    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
