#include "FrontEnd/Download/OutputFile.h"

#include <unistd.h>

#include <utility>

#include "Engine/Base/Log.h"

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wbe")), unwanted_(isOpen()) {
    if (!isOpen()) engine::logWarning("can not create file:%s", path_.c_str());
}

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
    if (unwanted_) unlink(path_.c_str());
}

bool OutputFile::write(std::string_view block) {
    return file_ && std::fwrite(block.data(), 1, block.size(), file_) == block.size();
}

bool OutputFile::keepAs(const std::string& path) {
    if (!file_) return false;
    const bool written = std::ferror(file_) == 0 && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
    unwanted_ = !written || !closed || std::rename(path_.c_str(), path.c_str()) != 0;
    if (unwanted_) engine::logWarning("Cannot write %s", path.c_str());
    return !unwanted_;
}
