/*
 * Replaces files by writing the new content to a temporary neighbour and renaming that over the
 * target, so a reader finds either the old file or the new one. Errors travel up as error codes to
 * saveAtomically(), which logs them and keeps the latest for the calling thread. Two further jobs
 * belong to this: sweeping up temporaries whose save was cut short, and moving damaged files out
 * of the way.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// A file is written under its name, this mark and a random tail, and then renamed.
constexpr std::string_view kUnfinishedMark = ".saving-";
// mkostemp() demands these six letters at the end of the name and replaces them.
constexpr std::string_view kRandomTail = "XXXXXX";

bool isUnfinishedSave(const fs::path& file) {
    // The extension starts at the last dot, which is the mark's own: "a.json.saving-Ab12Cd" yields
    // ".saving-Ab12Cd", 8 + 6 characters. A mark with a second dot, or without one in front, would
    // no longer match here.
    const std::string ending = file.extension();
    return ending.starts_with(kUnfinishedMark) &&
           ending.size() == kUnfinishedMark.size() + kRandomTail.size();
}

// Has to be called straight after the failure, before another system call can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code write(int descriptor, std::string_view content, Durability durability) {
    // The system may take only part of the content, or be interrupted by a signal before it takes
    // any, so the rest is offered again.
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    // Written data is already with the system and outlives this process; fsync() is needed just
    // for a power cut. It comes before the rename, lest the name point at content that has not
    // reached the disk.
    if (durability == Durability::Crash) return {};
    return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

/// Makes a rename in the folder outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code replace(const fs::path& target, std::string_view content, Durability durability) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return error;

    // In the target's own folder, because a rename is atomic only within one file system.
    std::string temporary = target.string().append(kUnfinishedMark).append(kRandomTail);
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return lastError();
    error = write(descriptor, content, durability);
    close(descriptor);
    if (!error) fs::rename(temporary, target, error);

    // A failed save leaves the old file as it was, so only the temporary has to go.
    if (error)
        unlink(temporary.c_str());
    else if (durability == Durability::PowerCut)
        syncFolder(target.parent_path());
    return error;
}

/// Asked of the thread that saved, so that a caller learns why its own save failed.
thread_local std::optional<SaveFailure> latestFailure;

}  // namespace

bool saveAtomically(const std::string& path, std::string_view content, Durability durability) {
    const std::string target = path.starts_with('/') ? path : writableDirectory() + path;
    if (const auto error = replace(target, content, durability)) {
        logWarning("Cannot save %s: %s", target.c_str(), error.message().c_str());
        latestFailure = SaveFailure{target, error};
        return false;
    }
    latestFailure.reset();
    purgeCache();  // the new file may shadow a packaged one
    return true;
}

bool SaveFailure::isNoSpace() const {
    // std::errc has no name for an exhausted quota, hence the raw number.
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

std::optional<SaveFailure> lastSaveFailure() {
    return latestFailure;
}

bool saveAtomically(const std::string& path, std::span<const std::uint8_t> content, Durability durability) {
    return saveAtomically(
        path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), durability);
}

void removeUnfinishedSaves() {
    std::error_code error;
    fs::recursive_directory_iterator entry(writableDirectory(), fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // A folder with such a name stays, since unlink() refuses folders.
        if (isUnfinishedSave(entry->path())) unlink(entry->path().c_str());
    }
}

std::string asideName(const std::string& path, std::string_view mark) {
    const std::string marked = path + "." + std::string(mark);
    std::string name = marked;
    std::error_code error;
    // The link itself is examined, so even a dangling one counts as taken. For "a.json" the names
    // tried are "a.json.corrupt", "a.json.corrupt-2" and so on.
    for (int number = 2; fs::exists(fs::symlink_status(name, error)); ++number)
        name = marked + "-" + std::to_string(number);
    return name;
}

std::optional<std::string> setAside(const std::string& path) {
    std::string newPath = asideName(path);
    if (std::rename(path.c_str(), newPath.c_str()) != 0) {
        logWarning("Cannot set %s aside: %s", path.c_str(), lastError().message().c_str());
        return std::nullopt;
    }
    logWarning("%s is damaged; it was set aside as %s", path.c_str(), newPath.c_str());
    return newPath;
}

}  // namespace engine::files
