#include "Tests/Support/EngineTest.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace support {

EngineTest::~EngineTest() {
    checkLog();
}

void EngineTest::inFreshProcess(const std::function<void()>& body) {
    // A new program rather than a fork, which would keep the locks that other threads held, with none to
    // release them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runAndExit = [&] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter catcher(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            body();
            checkLog();
        }
        for (int i = 0; i < failures.size(); ++i)
            std::cerr << failures.GetTestPartResult(i) << '\n';
        std::cerr.flush();
        // Without the handlers at exit, which would wait for the threads that the body left running.
        std::_Exit(failures.size() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    expected_.clear();  // looked for in there
}

void EngineTest::checkLog() {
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
