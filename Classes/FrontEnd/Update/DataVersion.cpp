/*
 * Turns dotted version texts into single numbers that can be compared and counted through, and
 * back again. For example "1.2.34" becomes 1 x 10000 + 2 x 100 + 34 = 10234, and 10234 becomes
 * "1.2.34".
 */
#include "FrontEnd/Update/DataVersion.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr int kMajorWeight = 10000;
constexpr int kMinorWeight = 100;
constexpr std::size_t kShortestText = 5;
constexpr int kLargestNumber = 99'999'999;  // keeps a hostile text from overflowing

int digitsOf(std::string_view text) {
    int number = 0;
    for (const unsigned char character : text) {
        if (std::isdigit(character) != 0) number = std::min(number * 10 + (character - '0'), kLargestNumber);
    }
    return number;
}

}  // namespace

int convertVersionStrToInt(const std::string& text) {
    const std::size_t first = text.find('.');
    if (text.size() < kShortestText || (first != 1 && first != 2)) return 0;
    const std::size_t second = text.find('.', first + 1);
    // A missing second dot is npos, which is larger than any position, so this test turns such a
    // text away too.
    if (second > first + 2) return 0;
    // The second and third pieces still begin with their dot; digitsOf skips it as it does every
    // other character that is no digit.
    return digitsOf(text.substr(0, first)) * kMajorWeight +
           digitsOf(text.substr(first, second - first)) * kMinorWeight + digitsOf(text.substr(second));
}

std::string convertIntToVersionStr(int version) {
    return std::to_string(version / kMajorWeight) + '.' +
           std::to_string(version % kMajorWeight / kMinorWeight) + '.' +
           std::to_string(version % kMinorWeight);
}
