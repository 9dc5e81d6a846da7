/*
 * Collects output in memory and hands it over as one complete file on closing. `openFile` settles
 * the path, the starting bytes and the position, `output` overwrites or extends those bytes, and
 * `closeFile` saves them. A non-empty `path_` marks the stream as open, so output after a refused
 * opening is dropped.
 */
#include "flash/Save/OFStream.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "Engine/Files/Files.h"
#include "flash/Save/IFStream.h"

namespace flash {

namespace {

bool canReplace(const std::filesystem::path& file) {
    std::error_code error;
    if (!file.has_filename() || std::filesystem::is_directory(file, error)) return false;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

OFStream::~OFStream() {
    closeFile();
}

bool OFStream::openFile(const std::string& path, std::ios::openmode mode,
                        engine::files::Durability durability) {
    // Saving the previous file first lets a reopening of the same path with `app` or `in` read
    // back what was just written.
    closeFile();
    if (!canReplace(path)) return false;

    const auto has = [mode](std::ios::openmode flags) { return (mode & flags) != 0; };
    IFStream old;
    if (has(std::ios::app | std::ios::in) && !has(std::ios::trunc) && old.openFile(path)) {
        bytes_.resize(old.remaining());
        old.read(bytes_.data(), bytes_.size());
    }
    position_ = has(std::ios::app | std::ios::ate) ? bytes_.size() : 0;
    path_ = std::filesystem::absolute(path).string();
    durability_ = durability;
    return true;
}

bool OFStream::closeFile() {
    if (path_.empty()) return false;
    return engine::files::saveAtomically(std::exchange(path_, {}), std::exchange(bytes_, {}), durability_);
}

OFStream& OFStream::output(const void* bytes, std::size_t count) {
    if (path_.empty() || count == 0) return *this;
    // `replace` stops at the end and grows the string: 4 bytes written at position 4 of 6
    // overwrite 2 and add 2.
    bytes_.replace(position_, count, static_cast<const char*>(bytes), count);
    position_ += count;
    return *this;
}

OFStream& OFStream::operator<<(const std::string& value) {
    *this << static_cast<int>(value.size());
    return output(value.data(), value.size());
}

}  // namespace flash
