#pragma once

#include <stdexcept>
#include <string>

namespace content {

/// A place in a source. The file is relative to the content folder; line 0 stands for the whole file.
struct SourceLocation {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ':' + std::to_string(line) : file; }
};

/// A mistake in a source. It stops the build, which prints it as "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLocation& where, const std::string& reason)
        : std::runtime_error(where.text() + ": " + reason) {}

    SourceError(const std::string& file, int line, const std::string& reason)
        : SourceError(SourceLocation{file, line}, reason) {}
};

}  // namespace content
