#include "Engine/Files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FileLock::FileLock(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

FileLock::~FileLock() {
    if (isOpen()) ::close(descriptor_);
}

bool FileLock::tryLock() const {
    return isOpen() && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace engine
