#pragma once

#include "ZQLib/Stream/ZQByteBuffer.h"
#include "ZQLib/Stream/ZQDynamicByteBufferWriter.h"

namespace zqLib {
class ZQSocketChannel;
}

namespace zqLib::PacketClass {

/// The packet types that the library reserves. The game's own are small numbers, and 0 is no packet.
inline constexpr int kConnectPacketType = 0xF001;
inline constexpr int kBrokenPacketType = 0xF004;
inline constexpr int kAuthenticationPacketType = 0xF006;

/// What every packet and every piece begins with: its size and its type.
class Header : public engine::Object {
public:
    virtual int packetTypeDefine() const = 0;

    virtual void writeHeaderToByteBuffer(ZQByteBuffer* buffer);
    virtual void writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer);
    virtual void readHeaderByByteBuffer(ZQByteBuffer* buffer);

    /// Reads the header alone and rewinds the buffer. False when the packet is too short for it.
    bool getHeaderDataByByteBuffer(ZQByteBuffer* buffer);

    int getPacketType() const { return packetType; }
    void setSocket(ZQSocketChannel* channel);

    int packetSize = 0;
    int packetType = 0;

private:
    ZQPtr<ZQSocketChannel> channel_;
};

/// A packet with a body, and with the fields that say who sent it.
class DataHeader : public Header {
public:
    DataHeader() = default;
    /// A default header too: it takes nothing from the other.
    explicit DataHeader(const DataHeader* /*other*/) : DataHeader() {}

    void writeHeaderToByteBuffer(ZQByteBuffer* buffer) override;
    void writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) override;
    void readHeaderByByteBuffer(ZQByteBuffer* buffer) override;

    virtual void writeDataToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) = 0;
    virtual void readDataByByteBuffer(ZQByteBuffer* buffer) = 0;

    /// Serialises the header and the body into a new writer, with the true size in front.
    ZQDynamicByteBufferWriter* writeToBufForSend();
    /// The writer of the last `writeToBufForSend`, or null.
    ZQDynamicByteBufferWriter* getDynamicByteBufferWriter() const { return writer_; }

    /// Reads a whole packet from its first byte and rewinds the buffer. False when the packet is
    /// short or malformed: the fields are then not to be trusted.
    [[nodiscard]] bool readFromBufByReceive(ZQByteBuffer* buffer);

    bool bReAuthenticate() const { return !account.empty() && !password.empty(); }

    bool needAuthenticate = false;
    int userUID = 0;
    int userToken = 0;
    ZQString account;
    ZQString password;
    int requestID = -1;

private:
    ZQPtr<ZQDynamicByteBufferWriter> writer_;
};

/// The header of every request and response.
class RRDataHeader : public DataHeader {
public:
    void writeHeaderToByteBuffer(ZQByteBuffer* buffer) override;
    void writeHeaderToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) override;
    void readHeaderByByteBuffer(ZQByteBuffer* buffer) override;

    void setHaveResponse(bool value) { haveResponse = value; }
    bool getHaveResponse() const { return haveResponse; }

    bool haveResponse = true;
};

/// The server's control packet about the user's identity and token.
class AuthenticationPacket : public DataHeader {
public:
    enum class Result {
        None = 0,
        NewIdentity = 1,   ///< in `userUID` and `userToken`
        NewToken = 2,      ///< in `userToken`
        SendAgain = 3,     ///< the request named by `requestID`
        AccountError = 4,  ///< `userUID` is the error code, and the two texts explain it
        UnknownUser = 5,
        AuthenticationRequired = 6,
    };

    int packetTypeDefine() const override { return kAuthenticationPacketType; }
    void writeDataToDynamicByteBuffer(ZQDynamicByteBufferWriter* writer) override;
    void readDataByByteBuffer(ZQByteBuffer* buffer) override;

    Result result = Result::None;
    ZQString firstText;
    ZQString secondText;
};

/// The type of the packet in the buffer, which is rewound; 0 when it is too short to have one.
int getPacketTypeByByteBuffer(ZQByteBuffer* buffer);
/// The size field at the buffer's position. The buffer is rewound.
int getPacketSizeByByteBuffer(ZQByteBuffer* buffer);

}  // namespace zqLib::PacketClass
