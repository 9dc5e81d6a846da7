/*
 * Reads the top dictionary of an XML property list into a map of texts, and turns those into
 * numbers on request. Loading reads the file and hands its text to the parser, which pairs each
 * key element with the element after it. Both number getters share one lenient conversion and then
 * clamp its result to their own type.
 */
#include "Engine/Files/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() != nullptr ? element.GetText() : "";
}

// Integers, reals, strings and other simple elements give their text. A key standing where a value
// belongs means that the key before it has none.
std::optional<std::string> plainValue(const tinyxml2::XMLElement& element) {
    const std::string_view type = element.Name();
    if (type == "true") return "1";
    if (type == "false") return "0";
    if (type == "dict" || type == "array" || type == "key") return std::nullopt;
    return textOf(element);
}

template <class Number>
Number narrow(double value) {
    using Limits = std::numeric_limits<Number>;
    // Casting a double that the type cannot hold is undefined, so 3e9 as an int becomes
    // 2147483647. The lower bound is lowest(), because min() of a float is a tiny positive number.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& fileName) {
    const auto xml = files::readText(fileName);
    if (!xml) return std::nullopt;
    auto list = parse(*xml);
    if (!list) logError("%s is not a property list", fileName.c_str());
    return list;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* dictionary =
        tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (dictionary == nullptr) return std::nullopt;

    PropertyList list;
    for (const auto* key = dictionary->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        // Of two keys in a row the first is skipped and the second still gets its value. When a
        // key occurs twice, the later value wins.
        const auto* element = key->NextSiblingElement();
        if (element == nullptr) break;
        if (auto value = plainValue(*element)) list.values_[textOf(*key)] = std::move(*value);
    }
    return list;
}

std::string PropertyList::getString(const std::string& key, const std::string& fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? fallback : entry->second;
}

float PropertyList::getFloat(const std::string& key, float fallback) const {
    return narrow<float>(number(key).value_or(fallback));
}

int PropertyList::getInt(const std::string& key, int fallback) const {
    return narrow<int>(number(key).value_or(fallback));
}

std::optional<double> PropertyList::number(const std::string& key) const {
    std::string text = getString(key);
    // from_chars accepts neither leading blanks nor a plus sign. If nothing else is there, the
    // whole text is erased and the conversion fails, as it does for a missing key.
    text.erase(0, text.find_first_not_of(" \t\r\n+"));
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // What follows the number is ignored, so " +12.5px" gives 12.5. The texts "inf" and "nan" do
    // convert, and are refused here so that the caller's fallback applies.
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
