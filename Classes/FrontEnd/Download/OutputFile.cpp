/*
 * Writes a file that is deleted again unless it is kept: until keepAs has flushed, synced, closed
 * and renamed it, the destructor unlinks it.
 */
#include "FrontEnd/Download/OutputFile.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "Engine/Base/Log.h"

// Unwanted only if it opened, so a path that could not be opened is not unlinked.
OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wbe")), unwanted_(isOpen()) {
    if (succeeded(isOpen())) return;
    engine::logWarning("can not create file:%s", path_.c_str());
}

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
    if (unwanted_) unlink(path_.c_str());
}

bool OutputFile::write(std::string_view block) {
    return file_ && succeeded(std::fwrite(block.data(), 1, block.size(), file_) == block.size());
}

bool OutputFile::keepAs(const std::string& path) {
    if (!file_) return false;
    // A write that the buffer took may fail only now, and one that the system took only at the sync.
    const bool written = succeeded(std::ferror(file_) == 0) && succeeded(std::fflush(file_) == 0) &&
                         succeeded(fsync(fileno(file_)) == 0);
    // Closed even after a failed write; the null pointer keeps the destructor from closing it
    // twice and makes later writes fail.
    const bool closed = succeeded(std::fclose(std::exchange(file_, nullptr)) == 0);
    // The rename comes last, so an incomplete file never replaces the one at the target path.
    unwanted_ = !written || !closed || !succeeded(std::rename(path_.c_str(), path.c_str()) == 0);
    if (unwanted_) engine::logWarning("Cannot write %s", path.c_str());
    return !unwanted_;
}

// Keeps the first error, since later steps often fail only as a consequence.
bool OutputFile::succeeded(bool success) {
    if (!success && error_ == 0) error_ = errno;
    return success;
}

// A used-up quota counts as a full disk.
TaskOutcome writeFailure(int error) {
    return error == ENOSPC || error == EDQUOT ? TaskOutcome::NoSpace : TaskOutcome::Failed;
}
