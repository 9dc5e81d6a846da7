#pragma once

#include <string>
#include <vector>

/// Lists in brackets, such as "{1, 2, {3, 4}}". The first and the last character of `brackets` are the
/// opening and the closing bracket.
namespace zqLib {

/// What stands between the opening bracket at `position` and its partner. Logs an error and gives the
/// empty text when there is no such pair.
std::string forceGetStrByBracketStr(const std::string& text, int position, const std::string& brackets);

/// The trimmed items of a list; a nested list stays whole, in braces. Empty unless the text is a list.
std::vector<std::string> splitOutStrByBracketStr(const std::string& text, const std::string& brackets);

/// The position of the bracket that closes the one at `position`, or `npos`.
std::size_t findClosingBracket(const std::string& text, std::size_t position, char open, char close);

}  // namespace zqLib
