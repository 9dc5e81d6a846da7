#pragma once

#include <string>

namespace engine {

/// A claim on a file that only one holder can have at a time. The system lifts it however the process ends.
/// Child processes do not hold it: a program started anew does not inherit it, and a forked child lets go of
/// it as it begins.
class FileLock {
public:
    /// Creates the file if need be, and claims nothing yet.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// False when the file could not be made.
    bool isOpen() const { return descriptor_ >= 0; }

    /// False, at once, when somebody else has it.
    bool tryLock() const;

private:
    int descriptor_;
};

}  // namespace engine
