/*
 * Holds one data file in memory and reads numbers and texts from it in order. A successful opening
 * goes through openBytes, which undoes the scrambling if the stream was built for it and puts the
 * position at 0. Reads pass checkCount, so they take all their bytes or none. The byte order is
 * applied at each read, so choose it before the first number of several bytes.
 */
#include "ZQLib/Stream/ZQDataInputStream.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "ZQLib/Stream/ByteOrder.h"

#include <cstdio>
#include <fstream>
#include <span>

namespace zqLib {
namespace {

constexpr std::size_t kScrambledLength = 128;

/// Reverses the first bytes, but for the middle pair of an even number. It is its own inverse.
void scramble(std::span<unsigned char> bytes) {
    // A shorter file is reversed as a whole. The bytes 1 2 3 4 5 6 become 6 5 3 4 2 1, and a
    // second pass restores them.
    const auto window = bytes.first(std::min(bytes.size(), kScrambledLength));
    std::ranges::reverse(window);
    if (!window.empty() && window.size() % 2 == 0)
        std::swap(window[window.size() / 2 - 1], window[window.size() / 2]);
}

}  // namespace

bool ZQDataInputStream::openFileByAp(const std::string& path) {
    auto bytes = engine::files::read(path);
    if (bytes)
        openBytes(std::move(*bytes));
    else
        closeFile();
    // Set last, since openBytes clears the failure and closeFile leaves it as it was.
    failed_ = !bytes;
    return !failed_;
}

bool ZQDataInputStream::openFileByWp(const std::string& path) {
    return openFileByAp(engine::files::writableDirectory() + path);
}

bool ZQDataInputStream::openFile(const std::string& path, bool writableFirst) {
    // Asked first, since a file that was never downloaded is not worth a line in the log.
    const bool downloaded = writableFirst && isFileExist(engine::files::writableDirectory() + path);
    // A downloaded file that still cannot be opened falls through to the search paths, and that
    // second result counts.
    return (downloaded && openFileByWp(path)) || openFileByAp(path);
}

void ZQDataInputStream::openBytes(std::vector<unsigned char> bytes) {
    data_ = std::move(bytes);
    if (decodeType_ == DecodeType::Scrambled) scramble(data_);
    reset();
}

void ZQDataInputStream::closeFile() {
    // Assigning a new vector gives the memory back; clearing the old one would keep it allocated.
    data_ = std::vector<unsigned char>();
    position_ = 0;
}

bool ZQDataInputStream::isFileExist(const std::string& path) {
    // The same lookup that opening does, so that the answer holds for the file that would be read.
    const std::string resolved = engine::files::fullPath(path);
    return engine::files::exists(resolved) && std::ifstream(resolved, std::ios::binary).is_open();
}

void ZQDataInputStream::reset() {
    position_ = 0;
    failed_ = false;
}

void ZQDataInputStream::skip(int count, int origin) {
    ENGINE_ASSERT(origin != SEEK_END, "not support for now !!!");
    // The 64-bit sum cannot overflow. From position 10, a count of -4 with SEEK_CUR leads to 6;
    // the end itself is a valid target.
    const std::int64_t target = std::int64_t{count} + (origin == SEEK_SET ? 0 : position_);
    if (ENGINE_ASSERT(target >= 0 && target <= fileLength(), "over the file lenght !!!"))
        position_ = static_cast<int>(target);
    else
        fail();
}

int ZQDataInputStream::checkCount(int count, int elementSize) {
    if (count <= unread() / std::max(elementSize, 1)) return std::max(count, 0);
    fail();
    return 0;
}

void ZQDataInputStream::read(unsigned char* out, int count) {
    // This is either the whole count or 0, so a failed read leaves the caller's array untouched.
    const int available = checkCount(count);
    std::copy_n(data_.begin() + position_, available, out);
    position_ += available;
}

template <class Number>
Number ZQDataInputStream::readNumber() {
    NumberBytes<Number> bytes{};
    read(bytes.data(), sizeof(Number));
    return fromBytes<Number>(bytes,
                             codeType_ == CodeType::BigEndian ? std::endian::big : std::endian::native);
}

signed char ZQDataInputStream::readByte() {
    return readNumber<signed char>();
}
unsigned char ZQDataInputStream::readChar() {
    return readNumber<unsigned char>();
}
bool ZQDataInputStream::readBoolean() {
    return readChar() != 0;
}
short ZQDataInputStream::readShort() {
    return readNumber<short>();
}
int ZQDataInputStream::readInt() {
    return readNumber<int>();
}

float ZQDataInputStream::readFloat(bool peek) {
    const int before = position_;
    const auto value = readNumber<float>();
    // Only the position is put back; a failure from too few bytes stays.
    if (peek) position_ = before;
    return value;
}

std::string ZQDataInputStream::readUTF() {
    // The length is signed, so a text has at most 32767 bytes and a negative length reads as
    // empty.
    const int length = checkCount(readShort());
    const auto text = std::span(data_).subspan(position_, length);
    position_ += length;
    return {text.begin(), std::ranges::find(text, 0)};
}

}  // namespace zqLib
