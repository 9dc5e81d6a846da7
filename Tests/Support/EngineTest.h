#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "Tests/Support/OffscreenEngine.h"

namespace support {

/// The fixture for whatever needs nodes, frames or pixels. An error in the log, such as a missing file or a
/// failed assertion, fails the test unless it was expected.
class EngineTest : public ::testing::Test, public OffscreenEngine {
protected:
    ~EngineTest() override;

    /// At least one error containing the text must be logged during the test.
    void expectError(const std::string& text) { expected_.push_back(text); }
    /// Errors containing the text may be logged.
    void allowError(const std::string& text) { allowed_.push_back(text); }

    /// Runs the body, and then the checks of the log, in a new process of the test program: for what the
    /// game does in a process in which nothing else has run, since some of what it builds stays until the
    /// process ends. The new process builds the fixture afresh, and tells its failures on its error output.
    void inFreshProcess(const std::function<void()>& body);

private:
    /// Fails the test for each expected error that is missing and each other error in the log.
    void checkLog();

    std::vector<std::string> expected_;
    std::vector<std::string> allowed_;
};

/// `EXPECT_TRUE(looksLike(picture.at(10, 10), {255, 0, 0}))`
::testing::AssertionResult looksLike(engine::Color actual, engine::Color expected, int tolerance = 2);

}  // namespace support
