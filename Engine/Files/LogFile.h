#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Base/Log.h"

namespace engine {

/// Writes the log to a file for as long as it lives, each line at once so that a crash loses none.
///
/// The previous run's file is kept under the same name with ".old" added, and so is a file that has grown too
/// long.
class LogFile {
public:
    static constexpr long kDefaultSizeLimit = 4L << 20;

    /// "quillfen.log" in the writable directory.
    static std::string defaultPath();

    explicit LogFile(std::string path = defaultPath(), long sizeLimit = kDefaultSizeLimit);

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    File startFile() const;
    void append(LogLevel level, const std::string& line);

    std::string path_;
    long sizeLimit_;
    File file_;
    LogSink sink_;  // last, so that lines arrive only while the file is open
};

}  // namespace engine
