#pragma once

#include <gmock/gmock.h>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/RunningJava.h"

/// Thai with its combining marks, and a character beyond U+FFFF.
inline const std::string kHardText = "วันนี้ดวงดีจัง 🍩";

/// The engine with the real Java side.
class JavaTest : public support::EngineTest {
protected:
    /// The log's lines that start with the text, in order.
    std::vector<std::string> linesOf(const std::string& start) const {
        std::vector<std::string> lines = logLines();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
        return lines;
    }

    support::RunningJava java{*this};
};
