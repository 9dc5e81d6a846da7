#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, so that no reader sees half of it. Makes missing folders; throws on
/// failure.
void writeFile(const std::string& path, std::string_view bytes);

/// The files below a folder, relative to it and sorted. Hidden files are left out.
std::vector<std::string> listFiles(const std::string& folder);

/// A short hexadecimal digest that stands for the bytes.
std::string digest(std::string_view bytes);

/// "a/b/c.txt" gives "a/b", "c" and "a/b/c".
std::string folderOf(const std::string& path);
std::string stemOf(const std::string& path);
std::string withoutExtension(const std::string& path);

/// A fresh folder that is removed, with all it holds, when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace content
