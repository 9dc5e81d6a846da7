/*
 * Resolves relative names to absolute paths and reads the files found there. The writable
 * directory, the package, the search paths and a cache of earlier finds form one shared state
 * behind a mutex. Reads go through require() and fullPath(), which consult the cache, then the
 * search paths, then the package; the setters empty the cache, as its answers may no longer hold.
 * The mutex is not recursive, so code that holds it must not call a function here that locks it.
 */
#include "Engine/Files/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "Engine/Base/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramFolder = "quillfen/";

/// Not being a folder, this refuses every read and write below it, whoever the user is.
constexpr const char* kNowhere = "/dev/null/";

std::string asDirectory(const fs::path& directory) {
    // Appending an empty part adds the final slash that callers rely on when they join names by
    // plain concatenation. Normalising works on the text alone: "/opt/bin/../share/" becomes
    // "/opt/share/".
    std::error_code ignored;
    return (fs::absolute(directory, ignored) / "").lexically_normal();
}

struct Lookup {
    std::mutex mutex;
    std::string writable = kNowhere;
    // Runs while lookup() is still building its instance, so executableDirectory() must not use
    // lookup() itself.
    std::string package = asDirectory(executableDirectory() + "../share/" + kProgramFolder);
    std::vector<std::string> searchPaths;
    std::unordered_map<std::string, std::string> found;
};

/// Never destroyed: workers and static destructors may still use files while the process ends.
Lookup& lookup() {
    static auto* const instance = new Lookup;
    return *instance;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    // Relative paths are refused, so a name that fullPath() could not resolve is not found by
    // accident in the current directory.
    return path.starts_with('/') && fs::is_regular_file(path, ignored);
}

template <class Container>
std::optional<Container> readWhole(const std::string& name) {
    const auto path = require(name);
    if (!path) return std::nullopt;

    // Opened at its end, so that the position is the size. A failed open gives -1 and ends in the
    // log below, while an empty file gives 0 and counts as read.
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (const std::streamsize size = file.tellg(); size >= 0) {
        Container content(static_cast<std::size_t>(size), 0);
        if (file.seekg(0).read(reinterpret_cast<char*>(content.data()), size)) return content;
    }
    logError("Cannot read %s", path->c_str());
    return std::nullopt;
}

}  // namespace

std::string writableDirectory() {
    const std::scoped_lock lock(lookup().mutex);
    return lookup().writable;
}

bool setWritableDirectory(const std::string& directory) {
    if (directory.empty()) return false;
    const std::string path = asDirectory(directory);
    std::error_code ignored;
    fs::create_directories(path, ignored);

    // Permissions alone do not tell: some file systems refuse even a user who has them all.
    std::string probe = path + ".probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return false;
    close(descriptor);
    fs::remove(probe, ignored);

    // The shared state is touched only now, after the probe has succeeded, and all three parts
    // change under one lock.
    const std::scoped_lock lock(lookup().mutex);
    lookup().writable = path;
    lookup().searchPaths = {path};
    lookup().found.clear();
    return true;
}

std::string userDataDirectory() {
    // A relative value is ignored, as the XDG specification asks, and the home folder is used
    // instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
        return asDirectory(data) + kProgramFolder;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return asDirectory(home) + ".local/share/" + kProgramFolder;
    return {};
}

std::string executableDirectory() {
    std::error_code ignored;
    return asDirectory(fs::read_symlink("/proc/self/exe", ignored).parent_path());
}

std::string packageDirectory() {
    const std::scoped_lock lock(lookup().mutex);
    return lookup().package;
}

void setPackageDirectory(const std::string& directory) {
    const std::scoped_lock lock(lookup().mutex);
    lookup().package = asDirectory(directory);
    lookup().found.clear();
}

std::vector<std::string> searchPaths() {
    const std::scoped_lock lock(lookup().mutex);
    return lookup().searchPaths;
}

void setSearchPaths(const std::vector<std::string>& directories) {
    const std::scoped_lock lock(lookup().mutex);
    // The writable directory is not added by itself: if the list leaves it out, saves still go
    // there but relative names are not looked for in it.
    lookup().searchPaths.clear();
    for (const auto& directory : directories)
        lookup().searchPaths.push_back(asDirectory(directory));
    lookup().found.clear();
}

std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return name;
    auto& state = lookup();
    const std::scoped_lock lock(state.mutex);

    // An update that fails half way has deleted files without purging the cache.
    if (const auto known = state.found.find(name); known != state.found.end() && isFile(known->second))
        return known->second;

    for (const auto& directory : state.searchPaths)
        if (isFile(directory + name)) return state.found[name] = directory + name;
    if (isFile(state.package + name)) return state.found[name] = state.package + name;
    return name;
}

void purgeCache() {
    const std::scoped_lock lock(lookup().mutex);
    lookup().found.clear();
}

bool exists(const std::string& name) {
    return isFile(fullPath(name));
}

std::optional<std::string> require(const std::string& name) {
    if (auto path = fullPath(name); isFile(path)) return path;

    logError("File not found: %s", name.c_str());
    return std::nullopt;
}

std::optional<Bytes> read(const std::string& name) {
    return readWhole<Bytes>(name);
}

std::optional<std::string> readText(const std::string& name) {
    return readWhole<std::string>(name);
}

std::string beside(const std::string& neighbour, const std::string& name) {
    // Without a slash, rfind() gives npos, which wraps to 0 when 1 is added, so the folder part is
    // empty. "fx/a.plist" with "b.png" gives "fx/b.png"; "a.plist" gives "b.png".
    return neighbour.substr(0, neighbour.rfind('/') + 1) + name;
}

bool isSafeRelativePath(std::string_view path) {
    // Takes an unsigned char because std::iscntrl() is undefined for negative values, which bytes
    // beyond ASCII can have as plain char.
    const auto isForbidden = [](unsigned char c) { return c == '\\' || std::iscntrl(c) != 0; };
    if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, isForbidden)) return false;
    // The added slashes let one search find ".." as a whole part at the start, middle or end:
    // "a/.." becomes "/a/../" and is refused, while "a..b" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

}  // namespace engine::files
