#include "Engine/Files/FileLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

/// The descriptors of every lock file that this process has open, for a forked child to let go of.
///
/// A lock belongs to the open file, which a fork shares with the child; without this, a child that outlived
/// the process (a box of the system's, for one) would go on holding it.
struct OpenLocks {
    std::mutex mutex;
    std::vector<int> descriptors;
};

OpenLocks& openLocks() {
    static OpenLocks locks;
    return locks;
}

// The child has only the thread that forked, so the list is held across the fork to be whole in it.
void beforeFork() {
    openLocks().mutex.lock();
}

void afterForkInParent() {
    openLocks().mutex.unlock();
}

void afterForkInChild() {
    OpenLocks& locks = openLocks();
    // Pointed at nothing rather than closed, so that a descriptor which the child's copy of a FileLock still
    // names never comes to stand for another file.
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    for (const int descriptor : locks.descriptors) {
        if (nothing < 0 || ::dup3(nothing, descriptor, O_CLOEXEC) < 0) ::close(descriptor);
    }
    if (nothing >= 0) ::close(nothing);
    locks.mutex.unlock();
}

void track(int descriptor) {
    static const int watching = ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
    (void)watching;
    OpenLocks& locks = openLocks();
    const std::scoped_lock lock(locks.mutex);
    locks.descriptors.push_back(descriptor);
}

void untrack(int descriptor) {
    OpenLocks& locks = openLocks();
    const std::scoped_lock lock(locks.mutex);
    std::erase(locks.descriptors, descriptor);
}

}  // namespace

FileLock::FileLock(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (isOpen()) track(descriptor_);
}

FileLock::~FileLock() {
    if (!isOpen()) return;
    untrack(descriptor_);
    ::close(descriptor_);
}

bool FileLock::tryLock() const {
    return isOpen() && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace engine
