#include "Tests/Support/EngineTest.h"

#include <algorithm>

namespace support {

EngineTest::~EngineTest() {
    const std::vector<std::string> found = errors();
    const auto contains = [](const std::string& line, const std::string& text) {
        return line.find(text) != std::string::npos;
    };

    for (const std::string& text : expected_) {
        if (std::ranges::none_of(found, [&](const auto& error) { return contains(error, text); }))
            ADD_FAILURE() << "No error was logged that contains: " << text;
        allowed_.push_back(text);
    }
    for (const std::string& error : found) {
        if (std::ranges::any_of(allowed_, [&](const auto& text) { return contains(error, text); })) continue;
        ADD_FAILURE() << "Unexpected error in the log: " << error;
        allowed_.push_back(error);  // once is enough for an error of every frame
    }
}

::testing::AssertionResult looksLike(engine::Color actual, engine::Color expected, int tolerance) {
    if (isNear(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the colour is " << ::testing::PrintToString(actual) << ", not "
                                         << ::testing::PrintToString(expected);
}

}  // namespace support
