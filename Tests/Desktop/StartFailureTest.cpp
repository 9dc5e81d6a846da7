/*
 * Checks that a failed start is told alike on the error stream and in a message box. Each test
 * passes a function that records the box instead of showing it, then compares the captured line,
 * the box and, in the first test, the exit code.
 */
#include "Desktop/StartFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(StartFailure, TheBoxSaysWhatTheLineSays) {
    const std::string reason = "another game is already using /home/fern/saves";
    std::vector<engine::MessageBox> shown;
    testing::internal::CaptureStderr();
    const int exitCode = desktop::tellStartFailure(reason, [&shown](const engine::MessageBox& box) {
        shown.push_back(box);
        return true;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillfen: " + reason + "\n");
    EXPECT_EQ(exitCode, EXIT_FAILURE);
    EXPECT_THAT(shown, testing::ElementsAre(engine::MessageBox{reason, "Quillfen cannot start"}));
}

// The system box shows only ASCII; a reason with a path in another script still gets its box.
TEST(StartFailure, TheBoxShowsOtherCharactersAsQuestionMarks) {
    // Marks are counted by character and not by byte: one for the ë and three for the last name,
    // although these take 2 and 9 bytes in UTF-8.
    const std::string reason = "cannot write /home/zo\u00eb/\u0e40\u0e01\u0e21";
    std::vector<engine::MessageBox> shown;
    testing::internal::CaptureStderr();
    desktop::tellStartFailure(reason, [&shown](const engine::MessageBox& box) {
        shown.push_back(box);
        return true;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillfen: " + reason + "\n");
    EXPECT_THAT(shown, testing::ElementsAre(
                           engine::MessageBox{"cannot write /home/zo?/???", "Quillfen cannot start"}));
}

}  // namespace
