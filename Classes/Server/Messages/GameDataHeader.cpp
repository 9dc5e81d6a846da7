/*
 * Writes and reads the header and body of a game packet. The base class's header goes first, then
 * the four fields of layoutHeader, in both directions. Both header writers stamp the versions
 * beforehand, while the body goes to the virtual layout of the message class.
 */
#include "Server/Messages/GameDataHeader.h"

#include "DataBase/DataBase.h"
#include "Server/Records/Wire.h"

void GameDataHeader::writeHeaderToByteBuffer(zqLib::ZQByteBuffer* buffer) {
    stampVersions();
    RRDataHeader::writeHeaderToByteBuffer(buffer);
    // The fields are packed into bytes first and then put into the buffer in one piece.
    buffer->put(Wire::pack([this](Wire& wire) { layoutHeader(wire); }));
}

void GameDataHeader::writeHeaderToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) {
    stampVersions();
    RRDataHeader::writeHeaderToDynamicByteBuffer(writer);
    Wire wire(*writer);
    layoutHeader(wire);
}

void GameDataHeader::readHeaderByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    RRDataHeader::readHeaderByByteBuffer(buffer);
    Wire wire(*buffer);
    layoutHeader(wire);
}

void GameDataHeader::writeDataToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) {
    Wire wire(*writer);
    layout(wire);
}

void GameDataHeader::readDataByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    Wire wire(*buffer);
    layout(wire);
}

void GameDataHeader::pinVersions(std::string game, std::string data) {
    gameVersion = std::move(game);
    dataVersion = std::move(data);
    // Nothing here resets the flag, so later writes keep these strings and skip the data store.
    versionsPinned_ = true;
}

void GameDataHeader::stampVersions() {
    if (versionsPinned_) return;
    const DataBase* store = DataBase::share();
    gameVersion = store->gameVersion;
    dataVersion = store->dataVersion;
}

void GameDataHeader::layoutHeader(Wire& wire) {
    wire(gameVersion, dataVersion, accountType, fixedFlag);
}
