#include "Server/Records/ServerRecord.h"

#include "Server/Records/Wire.h"

void ServerRecord::writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const {
    Wire::write(*this, *writer);
}

bool ServerRecord::readByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    return Wire::read(*this, *buffer);
}
