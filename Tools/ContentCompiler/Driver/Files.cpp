/*
 * Reads, replaces, lists and digests files, and takes paths apart. Writing goes through a hidden
 * temporary file that is renamed onto its target, and listing skips hidden names, so an unfinished
 * file appears neither under its final name nor in a list.
 */
#include "Tools/ContentCompiler/Driver/Files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace content {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a folder for reading can succeed on Linux, hence the second test.
    if (!file || !fs::is_regular_file(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    static std::atomic<int> serial;
    const fs::path target = fs::absolute(path);
    fs::create_directories(target.parent_path());
    // The temporary file lies beside its target because a rename is a single step only within one
    // file system. The process and serial numbers keep parallel writers apart.
    const fs::path temporary =
        target.parent_path() / ("." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".part");
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows up in the test below.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, target);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    // Both "a/b" and "a/b/" give 4 here, which turns "a/b/c.txt" into "c.txt".
    const std::size_t prefix = folder.size() + (folder.ends_with('/') ? 0 : 1);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path().string().substr(prefix));
    }
    // The iterator promises no order, but digests of code and answers to jobs need the same one
    // each time.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    // This keeps half of the 64 digits of SHA-256. Cached files are named after digests, so
    // another length would find none of them.
    constexpr std::size_t kDigits = 32;
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    return {text.get(), kDigits};
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

std::string stemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

std::string withoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().string();
}

TemporaryFolder::TemporaryFolder() : path_((fs::temp_directory_path() / "quillfen-content-XXXXXX").string()) {
    // mkdtemp writes the real name over the X's in place.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace content
