#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The top dictionary of an XML property list.
///
/// Every value is kept as text (booleans as "1" and "0") and converted when asked for. Nested arrays and
/// dictionaries are skipped.
class PropertyList {
public:
    /// Nothing, and a log line, when the file is missing or is no property list.
    static std::optional<PropertyList> load(const std::string& fileName);
    static std::optional<PropertyList> parse(std::string_view xml);

    bool contains(const std::string& key) const { return values_.contains(key); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    float getFloat(const std::string& key, float fallback = 0) const;

    /// A real number is cut toward zero.
    int getInt(const std::string& key, int fallback = 0) const;

    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::optional<double> number(const std::string& key) const;

    std::map<std::string, std::string> values_;
};

}  // namespace engine
