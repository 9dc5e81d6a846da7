#pragma once

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;
using Texts = std::vector<std::string>;

template <class Range>
auto toVector(const Range& range) {
    return std::vector(range.begin(), range.end());
}

/// Frames without a director, on a frozen clock. An error in the log fails the test unless it was taken.
class LibraryTest : public ::testing::Test {
protected:
    LibraryTest() { engine::Clock::shared().freeze(); }
    ~LibraryTest() override { EXPECT_EQ(errors_, Texts()); }

    void frame(float dt = 0.1F) {
        engine::Clock::shared().advance(dt);
        engine::Stage::shared().scheduler().tick(dt);
        pool_.drain();
    }

    bool logged(const std::string& text) {
        const std::scoped_lock guard(mutex_);
        return log_.find(text) != std::string::npos;
    }

    /// Whether errors with the text were logged since the last call; they are expected then.
    bool takeError(const std::string& text) {
        const std::scoped_lock guard(mutex_);
        return std::erase_if(errors_,
                             [&](const auto& line) { return line.find(text) != std::string::npos; }) > 0;
    }

private:
    std::mutex mutex_;
    std::string log_;
    Texts errors_;
    engine::LogSink sink_{[this](engine::LogLevel level, const std::string& line) {
        const std::scoped_lock guard(mutex_);
        log_ += line + "\n";
        if (level == engine::LogLevel::Error) errors_.push_back(line);
    }};
    engine::AutoreleasePool pool_;
};
