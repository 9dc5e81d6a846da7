#pragma once

#include <string>

#include "Engine/Files/FileLock.h"

namespace localserver {

/// Keeps every other server out of a data folder, which it creates if need be. The system lifts the lock
/// however the process ends.
class FolderLock {
public:
    /// Throws `ServerError` when the folder cannot be made or is in use.
    explicit FolderLock(const std::string& folder);

private:
    engine::FileLock lock_;
};

}  // namespace localserver
