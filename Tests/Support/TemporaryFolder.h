#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh, empty folder that is deleted with all it holds when the object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The absolute path of `name` in the folder; without a name, the folder itself, ending in "/".
    std::string path(const std::string& name = {}) const { return path_ + name; }

    /// Writes a file, making the folders it needs, and returns its absolute path.
    std::string write(const std::string& name, std::string_view content) const;

    /// The content of a file; empty when there is none.
    std::string read(const std::string& name) const;

    bool contains(const std::string& name) const;

private:
    std::string path_;
};

/// A folder made below `parent`, so deep that a file named `name` fits in it, but no longer name does. Such a
/// file can be read there, and nothing can be renamed or saved beside it, whoever runs the test. Ends in "/".
std::string folderWithRoomOnlyFor(const TemporaryFolder& parent, std::string_view name);

/// A temporary folder that serves as the engine's writable directory, and so holds the settings and saves.
class TemporaryWritableDirectory : public TemporaryFolder {
public:
    TemporaryWritableDirectory();
    ~TemporaryWritableDirectory();
};

/// A temporary folder that stands in for the package, for tests that bring their own content.
class TemporaryPackage : public TemporaryFolder {
public:
    TemporaryPackage();
    ~TemporaryPackage();

private:
    std::string previous_;
};

}  // namespace support
