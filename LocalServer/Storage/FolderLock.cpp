#include "LocalServer/Storage/FolderLock.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

// The server of a game that has just been killed may need a moment to notice.
constexpr int kAttempts = 40;
constexpr std::chrono::milliseconds kPause{50};

std::string lockFileIn(const std::string& folder) {
    std::error_code ignored;
    if (std::filesystem::create_directories(folder, ignored)) ::chmod(folder.c_str(), S_IRWXU);
    return folder + "/server.lock";
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : lock_(lockFileIn(folder)) {
    if (!lock_.isOpen()) throw ServerError("cannot write to the data folder " + folder);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (lock_.tryLock()) return;
        std::this_thread::sleep_for(kPause);
    }
    throw ServerError("another game or server is already using " + folder);
}

}  // namespace localserver
