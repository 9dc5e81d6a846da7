#include "Server/Records/PointPlayerData.h"

#include "Server/Records/Wire.h"

PointPlayerData::PointPlayerData(const PointPlayerData* source) {
    if (source) *this = *source;
}

void PointPlayerData::layout(Wire& wire) {
    wire(uid, accountType, openIDtype, fbID);
}

void PointPlayerData::writeDataToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const {
    writeToByteBuffer(writer);
}

bool PointPlayerData::readDataByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    return readByByteBuffer(buffer);
}
