#pragma once

#include "Server/Messages/GameDataHeader.h"

#include <span>
#include <vector>

// For whoever meets packets of every type, as a server does. All three use the calling thread's
// autorelease pool.

/// A new message of the class that decodes packets of this type; none for an unknown type.
zqLib::ZQPtr<GameDataHeader> makeMessage(int packetType);

/// The message in a whole packet; none when its type is unknown or it does not decode.
/// Bytes after the body are tolerated.
zqLib::ZQPtr<GameDataHeader> decodeMessage(std::span<const unsigned char> packet);

/// The whole packet, before it is cut into pieces.
std::vector<unsigned char> encodePacket(zqLib::PacketClass::DataHeader& message);
