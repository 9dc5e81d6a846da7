/*
 * Resolves colour names into a Paint, a top and a bottom colour. paintNamed looks for a shade
 * suffix, then for a palette entry, and last reads the name as a hex colour. colourOf takes the
 * bottom as the plain colour. Channels stay fractional until hex rounds them.
 */
#include "Tools/ContentCompiler/Art/Paint.h"

#include <cmath>

namespace content {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShade{74, 20, 42};  // warm, so that dark gold does not turn olive
constexpr double kLightShare = 0.42;
constexpr double kDarkShare = 0.3;
constexpr double kPaleShare = 0.6;
constexpr std::string_view kDigits = "0123456789abcdef";

Rgb mix(const Rgb& from, const Rgb& to, double share) {
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share),
            std::lerp(from[2], to[2], share)};
}

Rgb parseHex(const std::string& text, const SourceLocation& where) {
    const bool isShort = text.size() == 4;
    // Everything is checked here, so std::stoi below sees only hex digits. The short form doubles
    // each digit: #f80 means #ff8800.
    if (!text.starts_with('#') || (!isShort && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw SourceError(where, "unknown colour \"" + text + "\"");
    Rgb colour{};
    for (std::size_t i = 0; i < colour.size(); ++i)
        colour[i] = std::stoi(isShort ? std::string(2, text[1 + i]) : text.substr(1 + 2 * i, 2), nullptr, 16);
    return colour;
}

}  // namespace

Paint paintNamed(const Library& library, const std::string& name, const SourceLocation& where) {
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) {
        // The last dot splits off the shade and the rest is resolved first, so suffixes can be
        // chained. The array below must keep the order of the names given to choice.
        const Paint whole = paintNamed(library, name.substr(0, dot), where);
        const std::array shades{whole.top, whole.bottom, mix(whole.bottom, kShade, kDarkShare),
                                mix(whole.top, kWhite, kPaleShare)};
        const int shade =
            Value::scalar(name.substr(dot + 1), where).choice({"light", "base", "dark", "pale"});
        return {shades.at(shade), shades.at(shade)};
    }
    const std::vector<Value> stops = library.find("palette", name).list();
    // Only the first and last stops count; a single stop gives the same colour at both ends.
    if (!stops.empty())
        return {parseHex(stops.front().text(), stops.front().where()),
                parseHex(stops.back().text(), stops.back().where())};
    const Rgb base = parseHex(name, where);
    // A channel of 100 becomes 100 + 0.42 * 155 = 165.1 at the top.
    return {mix(base, kWhite, kLightShare), base};
}

Rgb colourOf(const Library& library, const Value& name) {
    return paintNamed(library, name.text(), name.where()).bottom;
}

std::string hex(const Rgb& colour) {
    std::string text = "#";
    for (const double channel : colour) {
        // Needs channels from 0 to 255, or the digit index runs past the table. 165.1 rounds to
        // 165, written a5.
        const auto byte = static_cast<std::size_t>(std::lround(channel));
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return text;
}

}  // namespace content
