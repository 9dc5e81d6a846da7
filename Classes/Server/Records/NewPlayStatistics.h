#pragma once

#include "ZQLib/ZQPtrArray.h"

#include <string>

class Wire;

namespace zqLib {
class ZQByteBuffer;
class ZQDynamicByteBufferWriter;
}  // namespace zqLib

/// The running sum and count of a player's average speed in each race.
///
/// It is saved after every race and sent with the result; other players then race against a rival
/// that drives at this average.
class NewPlayStatistics {
public:
    NewPlayStatistics() = default;
    explicit NewPlayStatistics(const NewPlayStatistics* other);

    /// Both ignore null.
    void copyData(const NewPlayStatistics* other);
    void addStatistics(const NewPlayStatistics* other);

    /// Counts one race. A speed that is negative or not finite, which is what a run time of 0 or
    /// less gives, is no sample: it would spoil the sum for good.
    void addData(float averageSpeed);

    /// 0 without a sample.
    [[nodiscard]] float getAvgSpeed() const;
    void setDefaultData();

    /// False, with the record unchanged, when the file is missing or too short.
    bool readFromStorage(const std::string& path);
    bool writeToStorage(const std::string& path) const;

    /// Sum and count as eight big-endian bytes.
    [[nodiscard]] zqLib::ZQPtrArray<unsigned char> getDatasArray() const;

    /// No array changes nothing. Neither does one that is too short, which answers false.
    bool putDatas(const zqLib::ZQPtrArray<unsigned char>& bytes);

    void writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const;
    bool readByByteBuffer(zqLib::ZQByteBuffer* buffer);
    void layout(Wire& wire);

    /// The statistics keep out of the log.
    void print() const {}

    float sum = 0;
    int count = 0;
};
