#pragma once

#include <string>

namespace localserver {

/// Keeps every other server out of a data folder, which it creates if need be. The system lifts the lock
/// however the process ends.
class FolderLock {
public:
    /// Throws `ServerError` when the folder cannot be made or is in use.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace localserver
