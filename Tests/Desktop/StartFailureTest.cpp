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

}  // namespace
