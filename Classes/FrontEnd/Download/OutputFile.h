#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// A file that is written block by block, and deleted again unless `keep` succeeds.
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

private:
    std::string path_;
    std::FILE* file_;
    bool unwanted_;
};
