/*
 * Loads a whole file into memory on opening and serves every later read from that copy. The typed
 * reads all end in `read`, which advances `position_` and sets `failed_` when bytes are missing.
 * That flag stays set until `closeFile`, which `openFile` calls first.
 */
#include "flash/Save/IFStream.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace flash {

namespace {

/// A cut-off string is padded to its stated length, unless that length is plainly damage.
constexpr std::size_t kMaxStringPadding = 65536;

}  // namespace

bool IFStream::openFile(const std::string& path, std::ios::openmode mode) {
    closeFile();
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path, error)) return false;

    std::ostringstream contents;
    contents << file.rdbuf();
    bytes_ = std::move(contents).str();
    position_ = (mode & std::ios::ate) != 0 ? bytes_.size() : 0;
    readable_ = true;
    return true;
}

void IFStream::closeFile() {
    *this = IFStream();
}

bool IFStream::checkFail() {
    readable_ = readable_ && !failed_;
    return readable_;
}

IFStream& IFStream::read(void* bytes, std::size_t count) {
    if (count == 0) return *this;
    const std::size_t present = std::min(count, remaining());
    // Zeroing first leaves the missing tail at zero: a four-byte value with three bytes left gets
    // those three and one zero byte.
    std::memset(bytes, 0, count);
    std::memcpy(bytes, bytes_.data() + position_, present);
    position_ += present;
    failed_ = failed_ || present < count;
    return *this;
}

IFStream& IFStream::operator>>(long& value) {
    int stored = 0;
    *this >> stored;
    value = stored;
    return *this;
}

IFStream& IFStream::operator>>(bool& value) {
    char stored = 0;
    *this >> stored;
    value = stored != 0;
    return *this;
}

IFStream& IFStream::operator>>(std::string& value) {
    value.clear();
    int length = 0;
    if (!(*this >> length)) return *this;

    // With 4 bytes left, a length of 10 yields 4 characters and 6 zeros and marks the failure,
    // while 70000 exceeds 4 + 65536 and yields an empty string.
    if (length < 0 || static_cast<std::size_t>(length) > remaining() + kMaxStringPadding) {
        failed_ = true;
        position_ = bytes_.size();
        return *this;
    }
    value.resize(static_cast<std::size_t>(length));
    return read(value.data(), value.size());
}

}  // namespace flash
