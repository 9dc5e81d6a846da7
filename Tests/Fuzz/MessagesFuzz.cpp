// Whole packets as a receiver decodes them: every game message, the bare game header, and the library's
// authentication packet.
//
// A message that decodes must encode again, and that encoding must decode to the same bytes once more.

#include "Server/Messages/MessageCatalogue.h"
#include "Tests/Fuzz/FuzzSupport.h"

namespace {

using fuzz::Bytes;
using zqLib::PacketClass::AuthenticationPacket;

Bytes encodeAsReceived(GameDataHeader& message) {
    // Otherwise writing would stamp the versions of the data store over the received ones.
    message.pinVersions(message.gameVersion, message.dataVersion);
    return encodePacket(message);
}

void expectStableEncoding(GameDataHeader& message) {
    const Bytes encoded = encodeAsReceived(message);
    const zqLib::ZQPtr<GameDataHeader> again = decodeMessage(encoded);
    if (!again) fuzz::fail("a decoded message does not decode once it is encoded again");
    if (encodeAsReceived(*again) != encoded) fuzz::fail("a message encodes differently after a round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    const std::span<const unsigned char> packet(data, size);

    if (const zqLib::ZQPtr<GameDataHeader> message = decodeMessage(packet)) expectStableEncoding(*message);

    const zqLib::ZQPtr<GameDataHeader> header = zqLib::NEW<GameDataHeader>();
    if (header->readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(packet))) (void)encodeAsReceived(*header);

    const zqLib::ZQPtr<AuthenticationPacket> control = zqLib::NEW<AuthenticationPacket>();
    if (control->readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(packet))) {
        const Bytes encoded = encodePacket(*control);
        const zqLib::ZQPtr<AuthenticationPacket> again = zqLib::NEW<AuthenticationPacket>();
        if (!again->readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(encoded)) ||
            encodePacket(*again) != encoded)
            fuzz::fail("an authentication packet does not survive a round trip");
    }
    return 0;
}
