/*
 * Decodes the cells of data files and walks the records in them. The overloads of read() turn one
 * cell into a field, and readRecords() opens a file and calls back once per record. Numbers out of
 * range are brought to a limit or to 0, so odd data does not lead to an undefined conversion.
 */
#include "DataBase/Tables/Cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace cells {

namespace {

constexpr std::string_view kFullWidthComma = "，";

template <class Wide>
int clampToInt(Wide value) {
    return static_cast<int>(
        std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int truncate(float value) {
    // Clamped as a double because a float cannot hold the largest int exactly. -2.7 becomes -2.
    return std::isnan(value) ? 0 : clampToInt<double>(value);
}

int leadingInteger(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a string_view may lack.
    // "3000000000" ends up as 2147483647.
    return clampToInt(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::vector<int> parseArray(const std::string& text) {
    ENGINE_ASSERT(text.find('{') != std::string::npos && text.find('}') != std::string::npos,
                  "excel 格式錯誤 " + text);

    std::string plain = text;
    for (std::size_t at = 0; (at = plain.find(kFullWidthComma, at)) != std::string::npos;)
        plain.replace(at, kFullWidthComma.size(), ",");

    std::vector<int> numbers;
    std::string digits;
    for (const char c : plain) {
        // A closing brace ends a number as a comma does: in "{3,5}" the comma stores 3 and the
        // brace 5. So "{}" gives a single 0, and digits with no comma or brace after them are left
        // out.
        if (c == ',' || c == '}') {
            numbers.push_back(leadingInteger(digits));
            digits.clear();
        } else if (c != '{') {
            digits += c;
        }
    }
    return numbers;
}

void read(zqLib::ZQDataInputStream& stream, int& value) {
    value = truncate(stream.readFloat());
}

void read(zqLib::ZQDataInputStream& stream, float& value) {
    value = stream.readFloat();
    if (!std::isfinite(value)) value = 0;
}

void read(zqLib::ZQDataInputStream& stream, std::string& text) {
    text = stream.readUTF();
}

void read(zqLib::ZQDataInputStream& stream, std::vector<int>& list) {
    const std::string text = stream.readUTF();
    list = stream.failed() ? std::vector<int>() : parseArray(text);
}

bool readRecords(const std::string& path, const std::function<void(zqLib::ZQDataInputStream&)>& readRecord) {
    zqLib::ZQDataInputStream stream;
    if (!engine::files::exists(path) || !stream.openFileByAp(path)) return false;

    const int count = stream.readInt();
    // The failure shows only after a record has been tried, so readRecord may be handed one that
    // is incomplete and must check the stream itself. A count of 0 or less reads nothing and still
    // returns true.
    for (int i = 0; i < count && !stream.failed(); ++i)
        readRecord(stream);
    if (stream.failed()) engine::logError("%s ends before its last row", path.c_str());
    return true;
}

}  // namespace cells
