#include "LocalServer/Storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

// The server of a game that has just been killed may need a moment to notice.
constexpr int kAttempts = 40;
constexpr std::chrono::milliseconds kPause{50};

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    if (std::filesystem::create_directories(folder, ignored)) ::chmod(folder.c_str(), S_IRWXU);
    descriptor_ = ::open((folder + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) throw ServerError("cannot write to the data folder " + folder);

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        std::this_thread::sleep_for(kPause);
    }
    ::close(descriptor_);
    throw ServerError("another game or server is already using " + folder);
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace localserver
