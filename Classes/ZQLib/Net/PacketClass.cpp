/*
 * Writes and reads packets field by field, each class placing its fields behind those of its base.
 * The reading methods must keep the order of the writing ones, so a new field has to go into both,
 * at the same place. writeToBufForSend runs header and body through the virtual methods and then
 * fills in the size; readFromBufByReceive takes the same path in reverse and asks once, at the
 * end, whether the buffer failed.
 */
#include "ZQLib/Net/PacketClass.h"

#include "ZQLib/Net/ZQSocketChannel.h"
#include "ZQLib/Stream/WireHelpers.h"

namespace zqLib::PacketClass {

void Header::writeHeaderToByteBuffer(ZQByteBuffer* buffer) {
    // Taken from the subclass on each write, so a type left by an earlier read does not reach the
    // wire.
    packetType = packetTypeDefine();
    buffer->putInt(packetSize)->putInt(packetType);
}

void Header::writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) {
    packetType = packetTypeDefine();
    writer->putInt(packetSize);
    writer->putInt(packetType);
}

void Header::readHeaderByByteBuffer(ZQByteBuffer* buffer) {
    packetSize = buffer->getInt();
    packetType = buffer->getInt();
}

bool Header::getHeaderDataByByteBuffer(ZQByteBuffer* buffer) {
    // A failure left by an earlier reader would otherwise make this read report false.
    buffer->rewind()->clearFailure();
    readHeaderByByteBuffer(buffer);
    return !buffer->rewind()->failed();
}

void Header::setSocket(ZQSocketChannel* channel) {
    channel_ = channel;
}

void DataHeader::writeHeaderToByteBuffer(ZQByteBuffer* buffer) {
    // The base goes first to keep the size at offset 0 and the type at offset 4, where
    // getPacketTypeByByteBuffer looks for it.
    Header::writeHeaderToByteBuffer(buffer);
    BooleanToByteBuffer(needAuthenticate, buffer);
    buffer->putInt(userUID)->putInt(userToken);
    StringToByteBuffer(account, buffer);
    StringToByteBuffer(password, buffer);
    buffer->putInt(requestID);
}

void DataHeader::writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) {
    Header::writeHeaderToDynamicByteBuffer(writer);
    writer->putBoolean(needAuthenticate);
    writer->putInt(userUID);
    writer->putInt(userToken);
    writer->putString(account);
    writer->putString(password);
    writer->putInt(requestID);
}

void DataHeader::readHeaderByByteBuffer(ZQByteBuffer* buffer) {
    Header::readHeaderByByteBuffer(buffer);
    needAuthenticate = buffer->getBool();
    userUID = buffer->getInt();
    userToken = buffer->getInt();
    account = buffer->getString();
    password = buffer->getString();
    requestID = buffer->getInt();
}

ZQDynamicByteBufferWriter* DataHeader::writeToBufForSend() {
    // A new writer each time, so sending a packet twice does not append the second copy to the
    // first.
    writer_ = NEW<ZQDynamicByteBufferWriter>();
    writeHeaderToDynamicByteBuffer(writer_);
    writeDataToDynamicByteBuffer(writer_);
    // The size is known only now and replaces the value the header put at offset 0. Only the bytes
    // change; the packetSize member keeps its value.
    writer_->setInt(0, writer_->size());
    return writer_;
}

bool DataHeader::readFromBufByReceive(ZQByteBuffer* buffer) {
    // Several observers read the same buffer, each on its own account.
    buffer->rewind()->clearFailure();
    readHeaderByByteBuffer(buffer);
    // Runs even when the header has already failed, so an override must cope with whatever values
    // a failed buffer gives.
    readDataByByteBuffer(buffer);
    return !buffer->rewind()->failed();
}

void RRDataHeader::writeHeaderToByteBuffer(ZQByteBuffer* buffer) {
    DataHeader::writeHeaderToByteBuffer(buffer);
    BooleanToByteBuffer(haveResponse, buffer);
}

void RRDataHeader::writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) {
    DataHeader::writeHeaderToDynamicByteBuffer(writer);
    writer->putBoolean(haveResponse);
}

void RRDataHeader::readHeaderByByteBuffer(ZQByteBuffer* buffer) {
    DataHeader::readHeaderByByteBuffer(buffer);
    haveResponse = buffer->getBool();
}

void AuthenticationPacket::writeDataToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) {
    writer->putInt(static_cast<int>(result));
    writer->putString(firstText);
    writer->putString(secondText);
}

void AuthenticationPacket::readDataByByteBuffer(ZQByteBuffer* buffer) {
    result = static_cast<Result>(buffer->getInt());
    firstText = buffer->getString();
    secondText = buffer->getString();
}

int getPacketTypeByByteBuffer(ZQByteBuffer* buffer) {
    constexpr int kTypeOffset = 4;
    constexpr int kHeaderSize = 8;
    return buffer->limit() < kHeaderSize ? 0 : buffer->rewind()->getInt(kTypeOffset);
}

int getPacketSizeByByteBuffer(ZQByteBuffer* buffer) {
    const int size = buffer->getInt();
    buffer->rewind();
    return size;
}

}  // namespace zqLib::PacketClass
