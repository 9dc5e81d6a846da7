#pragma once

#include <cstddef>
#include <ios>
#include <string>

namespace flash {

/// Reads a save file: raw values in the device's byte order, as `OFStream` wrote them.
///
/// Reads never throw: whatever is missing reads as zero. Read the whole record, then test the
/// stream (`if (in)`) to learn whether the file really held it. A `long` is four bytes in the file,
/// so 64-bit values must be read as `long long`.
class IFStream {
public:
    /// True when the file is open and can be read. Of the mode only `ate` makes a difference.
    bool openFile(const std::string& path, std::ios::openmode mode = std::ios::in | std::ios::binary);
    void closeFile();

    /// Makes the stream unreadable if a read has failed, and answers whether it is still readable.
    bool checkFail();

    /// False when no file is open, or a read has run past its end.
    explicit operator bool() const { return readable_ && !failed_; }

    /// The bytes not read yet; a stored count can be held against it before it is trusted.
    [[nodiscard]] std::size_t remaining() const { return readable_ ? bytes_.size() - position_ : 0; }

    IFStream& read(void* bytes, std::size_t count);

    IFStream& operator>>(int& value) { return read(&value, sizeof value); }
    IFStream& operator>>(long long& value) { return read(&value, sizeof value); }
    IFStream& operator>>(short& value) { return read(&value, sizeof value); }
    IFStream& operator>>(float& value) { return read(&value, sizeof value); }
    IFStream& operator>>(double& value) { return read(&value, sizeof value); }
    IFStream& operator>>(signed char& value) { return read(&value, sizeof value); }
    IFStream& operator>>(unsigned char& value) { return read(&value, sizeof value); }
    IFStream& operator>>(char& value) { return read(&value, sizeof value); }
    IFStream& operator>>(long& value);
    IFStream& operator>>(bool& value);
    IFStream& operator>>(std::string& value);

private:
    std::string bytes_;
    std::size_t position_ = 0;
    bool readable_ = false;
    bool failed_ = false;
};

}  // namespace flash
