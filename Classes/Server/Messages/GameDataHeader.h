#pragma once

#include "Server/Messages/PacketType.h"
#include "ZQLib/Net/PacketClass.h"

#include <cstdint>
#include <string>

class Wire;

/// Values of `GameDataHeader::accountType`, and of the field of that name in the records.
namespace account_kind {
inline constexpr std::int8_t kPublisher = 0;
inline constexpr std::int8_t kSocialNetwork = 1;
inline constexpr std::int8_t kQuickStart = 3;
}  // namespace account_kind

/// The header of every game packet, and the base of the message classes.
///
/// It adds the game and data versions, which the receiver checks before it decodes anything. A message
/// leaves with the versions that the data store has at that moment, unless it was given its own with
/// `pinVersions`. On its own, the class reads the header of any game packet.
class GameDataHeader : public zqLib::PacketClass::RRDataHeader {
public:
    int packetTypeDefine() const override { return packet_type::kNone; }

    void writeHeaderToByteBuffer(zqLib::ZQByteBuffer* buffer) override;
    void writeHeaderToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) override;
    void readHeaderByByteBuffer(zqLib::ZQByteBuffer* buffer) override;
    void writeDataToDynamicByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) override;
    void readDataByByteBuffer(zqLib::ZQByteBuffer* buffer) override;

    /// Whether the fake server gets this message while the client chooses message by message.
    virtual bool isUseFKWhenLinkZQConnect() const { return true; }

    /// For a server, which answers with versions of its own. Writing then leaves the data store alone.
    void pinVersions(std::string game, std::string data);

    std::string gameVersion = "1.00";
    std::string dataVersion = "1.0.1";
    std::int8_t accountType = 0;  ///< only log-in and new-account messages set it
    std::uint8_t fixedFlag = 1;

protected:
    /// Names the body's fields in wire order, for reading and writing alike. A bare header has none.
    virtual void layout(Wire& /*wire*/) {}

private:
    void stampVersions();
    void layoutHeader(Wire& wire);

    bool versionsPinned_ = false;
};
