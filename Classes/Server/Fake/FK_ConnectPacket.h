#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/Wire.h"

/// The handshake with the fake server, which stands in for opening a socket.
class FK_ConnectPacket : public TypedPacket<zqLib::PacketClass::kConnectPacketType, Route::FakeServer> {
public:
    static constexpr int kConnected = 0;
    static constexpr int kTimedOut = 1;
    static constexpr int kDisconnected = 3;

    int result = kConnected;  ///< any other value is a network error

private:
    void layout(Wire& wire) override { wire(result); }
};
