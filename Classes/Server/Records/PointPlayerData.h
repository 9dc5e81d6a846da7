#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// A friend who has reached a map point.
class PointPlayerData : public ServerRecord {
public:
    PointPlayerData() = default;

    /// A copy of `source`, or a new record when it is null.
    explicit PointPlayerData(const PointPlayerData* source);

    void layout(Wire& wire) override;
    virtual void writeDataToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const;
    virtual bool readDataByByteBuffer(zqLib::ZQByteBuffer* buffer);

    int uid = 0;
    std::uint8_t accountType = 0;
    std::string openIDtype;
    std::int64_t fbID = 0;
};
