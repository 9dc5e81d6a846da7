#pragma once

#include <cstddef>
#include <ios>
#include <string>

#include "Engine/Files/Files.h"

namespace flash {

/// Writes a save file: raw values in the device's byte order, with no header.
///
/// Nothing reaches the disk until `closeFile` (or destruction), which replaces the file in one
/// step, so a crash leaves either the old file or the new one. A `long` takes four bytes in the
/// file, so 64-bit values must be written as `long long`.
class OFStream {
public:
    OFStream() = default;
    OFStream(const OFStream&) = delete;
    OFStream& operator=(const OFStream&) = delete;
    ~OFStream();

    /// True when the file can be written. The modes `app` and `in` keep its contents, as they do
    /// for a standard stream.
    bool openFile(const std::string& path,
                  std::ios::openmode mode = std::ios::out | std::ios::trunc | std::ios::binary,
                  engine::files::Durability durability = engine::files::Durability::PowerCut);

    /// True when the file now holds everything that was written.
    bool closeFile();

    OFStream& output(const void* bytes, std::size_t count);

    OFStream& operator<<(int value) { return output(&value, sizeof value); }
    OFStream& operator<<(long long value) { return output(&value, sizeof value); }
    OFStream& operator<<(long value) { return *this << static_cast<int>(value); }
    OFStream& operator<<(short value) { return output(&value, sizeof value); }
    OFStream& operator<<(bool value) { return *this << static_cast<char>(value); }
    OFStream& operator<<(float value) { return output(&value, sizeof value); }
    OFStream& operator<<(double value) { return output(&value, sizeof value); }
    OFStream& operator<<(signed char value) { return output(&value, sizeof value); }
    OFStream& operator<<(unsigned char value) { return output(&value, sizeof value); }
    OFStream& operator<<(char value) { return output(&value, sizeof value); }
    OFStream& operator<<(const std::string& value);
    /// Without this a literal would be written as a `bool`.
    OFStream& operator<<(const char* value) { return *this << std::string(value); }

private:
    std::string path_;  // empty while no file is open
    std::string bytes_;
    std::size_t position_ = 0;
    engine::files::Durability durability_ = engine::files::Durability::PowerCut;
};

}  // namespace flash
