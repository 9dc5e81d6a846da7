#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "FrontEnd/Download/TaskOutcome.h"

/// NoSpace when a system error means that the disk, or the user's quota on it, is full; else Failed.
TaskOutcome writeFailure(int error);

/// A file that is written block by block, and deleted again unless `keep` succeeds.
///
/// It remembers why it first failed, so that a full disk can be told from other failures.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    bool isOpen() const { return file_ != nullptr; }
    bool write(std::string_view block);

    /// True once every block is on the disk.
    bool keep() { return keepAs(path_); }
    /// The same, and the file then takes the place of another in one step.
    bool keepAs(const std::string& path);

    /// Why it failed: for want of room on the disk, or otherwise.
    TaskOutcome failure() const { return writeFailure(error_); }

private:
    /// Notes the reason of the first failure.
    bool succeeded(bool success);

    std::string path_;
    std::FILE* file_;
    bool unwanted_;
    int error_ = 0;
};
