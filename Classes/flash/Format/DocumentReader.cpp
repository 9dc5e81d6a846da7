/*
 * Decodes a document's values from the byte stream and checks counts, reals, file names and
 * library indices on the way. A check that fails calls `reject`, which logs the first failure and
 * fails the stream. Library items are read between `beginLibraryItem` and `endLibraryItem`, which
 * appends them in file order, so an item can refer only to items before it.
 */
#include "flash/Format/DocumentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace flash {

namespace {

constexpr float kMaxReal = 1e9F;
constexpr float kLeastMagnitude = 1e-9F;
constexpr int kMaxNesting = 48;
/// Symbols that place symbols multiply, so a small file could otherwise ask for any amount of memory.
constexpr std::int64_t kMaxCopiedBytes = 8 << 20;

}  // namespace

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool DocumentReader::open(const std::string& path) {
    path_ = path;
    return openFileByAp(path);
}

void DocumentReader::reject(const std::string& reason) {
    if (!failed()) engine::logError("%s is damaged: %s", path_.c_str(), reason.c_str());
    if (unread() > 0) skip(unread(), SEEK_CUR);
    fail();
}

int DocumentReader::readCount(int recordSize, int limit) {
    const int count = readInt();
    // Dividing the unread bytes avoids the overflow that `count * recordSize` could give. With 100
    // bytes left and records of 7, a count of 14 passes and 15 is rejected.
    if (count > limit || count > unread() / recordSize) reject("a count is too large");
    return failed() ? 0 : std::max(count, 0);
}

float DocumentReader::readReal() {
    const float value = readFloat();
    // NaN fails this comparison, so it is rejected together with the infinities.
    if (std::abs(value) <= kMaxReal) return value;
    reject("a number is out of range");
    return 0;
}

float DocumentReader::readMagnitude() {
    const float value = readReal();
    return value < kLeastMagnitude ? 0 : value;
}

engine::Point DocumentReader::readPoint() {
    const float x = readReal();
    return {x, readReal()};
}

engine::Point DocumentReader::readFlippedPoint() {
    const float x = readReal();
    return {x, -readReal()};
}

engine::Size DocumentReader::readSize() {
    const float width = readReal();
    return {width, readReal()};
}

engine::ColorAlpha DocumentReader::readColor() {
    return {readChar(), readChar(), readChar(), readChar()};
}

std::string DocumentReader::readOptionalText() {
    std::string text = readUTF();
    return text == "*" ? std::string() : text;
}

std::string DocumentReader::readResourceName() {
    std::string name = readUTF();
    return acceptResourceName(name) ? name : std::string();
}

bool DocumentReader::acceptResourceName(const std::string& name) {
    if (!name.empty() && !engine::files::isSafeRelativePath(name)) reject("a file name leaves its folder");
    return !failed();
}

void DocumentReader::beginLibraryItem() {
    reading_ = {};
    itemStart_ = getPosition();
}

void DocumentReader::endLibraryItem(engine::Object* item) {
    reading_.object = item;
    // The sizes of the placed items are already in: an item of 40 bytes that places two of 100
    // counts as 240.
    reading_.size += getPosition() - itemStart_;
    library_.push_back(std::move(reading_));
    reading_ = {};
}

engine::Object* DocumentReader::readLibraryReference() {
    const int index = readInt();
    if (index < 0 || index >= std::ssize(library_)) reject("a library index is out of range");
    // After an earlier failure the index reads as 0, which can be in range, so the state of the
    // stream decides.
    if (failed()) return nullptr;

    const LibraryItem& item = library_[static_cast<std::size_t>(index)];
    reading_.size += item.size;
    reading_.depth = std::max(reading_.depth, item.depth + 1);
    // Unlike `reading_`, this sum is not reset between items, so it limits the references of the
    // whole file together.
    copiedSize_ += item.size;
    if (reading_.depth > kMaxNesting) reject("symbols are nested too deeply");
    if (copiedSize_ > kMaxCopiedBytes) reject("it places too many symbols");
    return failed() ? nullptr : item.object.get();
}

}  // namespace flash
