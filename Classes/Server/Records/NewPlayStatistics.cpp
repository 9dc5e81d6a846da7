/*
 * Keeps an average speed as sum and count, so that samples and whole records can be merged by
 * addition. The same pair, sum first, goes to a file or into a packed byte array. Reads fill a
 * temporary record first, and a failure leaves the current one untouched.
 */
#include "Server/Records/NewPlayStatistics.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Server/Records/Wire.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

#include <cmath>

namespace {

// The average that `setDefaultData` gives, stored as a single sample.
constexpr float kDefaultSpeed = 25;

}  // namespace

NewPlayStatistics::NewPlayStatistics(const NewPlayStatistics* other) {
    copyData(other);
}

void NewPlayStatistics::copyData(const NewPlayStatistics* other) {
    if (other) *this = *other;
}

void NewPlayStatistics::addStatistics(const NewPlayStatistics* other) {
    if (!other) return;
    sum += other->sum;
    // The other count may come from a file or a peer, so the total is kept within its range.
    using Limits = std::numeric_limits<int>;
    // Adds in 64 bits, as an `int` overflow is undefined: 2147483647 plus 1 stays 2147483647.
    count = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{count} + other->count, Limits::min(), Limits::max()));
}

void NewPlayStatistics::addData(float averageSpeed) {
    if (!std::isfinite(averageSpeed) || averageSpeed < 0) return;
    // With sum 50 and count 2, a speed of 28 gives 78 and 3, an average of 26.
    NewPlayStatistics sample;
    sample.sum = averageSpeed;
    sample.count = 1;
    addStatistics(&sample);
}

float NewPlayStatistics::getAvgSpeed() const {
    // A negative count, which a file could hold, also gives 0.
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

void NewPlayStatistics::setDefaultData() {
    sum = kDefaultSpeed;
    count = 1;
}

bool NewPlayStatistics::readFromStorage(const std::string& path) {
    if (!engine::files::exists(path)) engine::logInfo("ddd");
    flash::IFStream file;
    NewPlayStatistics stored;
    if (!file.openFile(path) || !(file >> stored.sum >> stored.count)) return false;
    *this = stored;
    return true;
}

bool NewPlayStatistics::writeToStorage(const std::string& path) const {
    flash::OFStream file;
    if (!file.openFile(path)) return false;
    // `readFromStorage` relies on this order.
    file << sum << count;
    return file.closeFile();
}

zqLib::ZQPtrArray<unsigned char> NewPlayStatistics::getDatasArray() const {
    // Works on a copy because this method is const, while `layout` functions take fields that a
    // read may change.
    return Wire::pack([copy = *this](Wire& wire) mutable { wire(copy.sum, copy.count); });
}

bool NewPlayStatistics::putDatas(const zqLib::ZQPtrArray<unsigned char>& bytes) {
    if (!bytes) return true;
    NewPlayStatistics received;
    if (!Wire::unpack(bytes, [&](Wire& wire) { wire(received.sum, received.count); })) return false;
    *this = received;
    return true;
}

void NewPlayStatistics::writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const {
    Wire::write(*this, *writer);
}

bool NewPlayStatistics::readByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    return Wire::read(*this, *buffer);
}

void NewPlayStatistics::layout(Wire& wire) {
    auto bytes = wire.isReading() ? nullptr : getDatasArray();
    wire(bytes);
    // Without an array the old statistics stay; a short one fails the whole read.
    if (wire.isReading() && !putDatas(bytes)) wire.refuse();
}
