#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ZQLib/Stream/ZQDataInputStream.h"

/// The cells that data files are made of. Every number is stored as a float, whole ones too.
namespace cells {

/// Cuts toward zero. What an int cannot hold becomes its nearest limit, and NaN becomes 0.
int truncate(float value);

/// The decimal number that a text starts with, after any white space; 0 when it has none.
int leadingInteger(std::string_view text);

/// The numbers of a text such as "{3,5,8}". Missing braces are logged.
std::vector<int> parseArray(const std::string& text);

void read(zqLib::ZQDataInputStream& stream, int& value);
/// An infinite or NaN cell reads as 0.
void read(zqLib::ZQDataInputStream& stream, float& value);
void read(zqLib::ZQDataInputStream& stream, std::string& text);
void read(zqLib::ZQDataInputStream& stream, std::vector<int>& list);

/// Reads one cell into each field, in order. Returns 1, as `readFromSream` does.
template <class... Fields>
int readAll(zqLib::ZQDataInputStream* stream, Fields&... fields) {
    (read(*stream, fields), ...);
    return 1;
}

/// Calls `readRecord` for each record that a file's leading count announces, and stops with a logged error
/// when the bytes run out. False, and silent, when there is no such file.
bool readRecords(const std::string& path, const std::function<void(zqLib::ZQDataInputStream&)>& readRecord);

}  // namespace cells
