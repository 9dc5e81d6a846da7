#pragma once

#include "Server/Services/BaseServerHandle.h"
#include "ZQLib/Net/ZQNetDelegates.h"

/// The client's side of the fake handshake: turns its result into the events of a connection.
class FKConnectServerClass : public BaseServerHandle {
public:
    static FKConnectServerClass* singleton(bool destroy = false);

    void setDelegate(zqLib::ZQRRClientDelegate* delegate) { delegate_ = delegate; }
    void send_connect();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    FKConnectServerClass();

    zqLib::ZQPPtr<zqLib::ZQRRClientDelegate> delegate_;
};
