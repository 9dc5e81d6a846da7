/*
 * Stamps log lines with the local time and appends them to a file, which is replaced at the start
 * and at the size limit.
 */
#include "Engine/Files/LogFile.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"

namespace engine {
namespace {

const char* prefixOf(LogLevel level) {
    if (level == LogLevel::Error) return "error: ";
    return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

std::string LogFile::defaultPath() {
    return files::writableDirectory() + "quillfen.log";
}

LogFile::LogFile(std::string path, long sizeLimit)
    : path_(std::move(path)),
      sizeLimit_(sizeLimit),
      file_(startFile()),
      sink_([this](LogLevel level, const std::string& line) { append(level, line); }) {}

LogFile::File LogFile::startFile() const {
    // Replaces an earlier ".old", so at most two files remain. Without a previous file the rename
    // fails, which does no harm.
    std::rename(path_.c_str(), (path_ + ".old").c_str());
    return {std::fopen(path_.c_str(), "we"), std::fclose};
}

void LogFile::append(LogLevel level, const std::string& line) {
    // Checked before writing, so the last line may pass the limit. The new file is opened before
    // the old handle is closed.
    if (file_ && std::ftell(file_.get()) >= sizeLimit_) file_ = startFile();
    if (!file_) return;

    const std::time_t now = Clock::shared().epochSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream entry;
    entry << std::put_time(&local, "%F %T ") << prefixOf(level) << line << '\n';
    std::fputs(entry.str().c_str(), file_.get());
    std::fflush(file_.get());
}

}  // namespace engine
