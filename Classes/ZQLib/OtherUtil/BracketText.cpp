/*
 * Takes bracketed lists apart by counting nesting depth. The split walks the text once and, at a
 * nested opening bracket, has the inner text cut out whole, which rests on the search for the
 * matching bracket. A failed search travels up as `npos` and ends as a logged error and an empty
 * text.
 */
#include "ZQLib/OtherUtil/BracketText.h"

#include "Engine/Base/Log.h"
#include "ZQLib/ZQString.h"

namespace zqLib {

std::size_t findClosingBracket(const std::string& text, std::size_t position, char open, char close) {
    if (position >= text.size() || text[position] != open) return std::string::npos;
    int depth = 1;
    for (std::size_t index = position + 1; index < text.size(); ++index) {
        // In "{a{b}c}" from 0, the depth is 2 at index 2, 1 at index 4 and 0 at index 6, which is
        // returned.
        if (text[index] == close && --depth == 0) return index;
        if (text[index] == open) ++depth;
    }
    return std::string::npos;
}

std::string forceGetStrByBracketStr(const std::string& text, int position, const std::string& brackets) {
    const std::size_t end = brackets.empty()
                                ? std::string::npos
                                : findClosingBracket(text, position, brackets.front(), brackets.back());
    if (end == std::string::npos) {
        engine::logError("force get str err, maybe bracket err !!!");
        return {};
    }
    return text.substr(position + 1, end - position - 1);
}

std::vector<std::string> splitOutStrByBracketStr(const std::string& text, const std::string& brackets) {
    if (brackets.empty() || !text.starts_with(brackets.front()) || !text.ends_with(brackets.back()))
        return {};

    std::vector<std::string> items;
    std::string item;
    const auto endItem = [&] {
        if (!item.empty()) items.push_back(ZQString(std::exchange(item, {})).trim().str());
    };
    for (std::size_t index = 1; index + 1 < text.size(); ++index) {
        if (text[index] == ',') {
            endItem();
        } else if (text[index] == brackets.front()) {
            const std::string nested = forceGetStrByBracketStr(text, static_cast<int>(index), brackets);
            // Replaces what was collected since the last comma, such as the space in "{1, {2}}".
            item = "{" + nested + "}";
            endItem();
            // Moves to the nested closing bracket, which the loop then steps over: in "{1,{3,4}}"
            // from 3 by 3 + 1 to 7.
            index += nested.size() + 1;
        } else if (text[index] != '}') {
            item += text[index];
        }
    }
    endItem();
    return items;
}

}  // namespace zqLib
