/*
 * Sends the handshake through the fake client and passes the result in the reply on to the
 * delegate as one of four connection events. The constructor subscribes for the reply, so that is
 * done before anything can be sent.
 */
#include "Server/Fake/FKConnectServerClass.h"

#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FK_ConnectPacket.h"

FKConnectServerClass* FKConnectServerClass::singleton(bool destroy) {
    static FKConnectServerClass* instance = nullptr;
    if (!destroy && !instance) instance = new FKConnectServerClass;
    if (destroy && instance) {
        FKRRClientClass::singleton()->unSubscribeEvent(FK_ConnectPacket::kType, instance);
        instance->unsubscribe();
        std::exchange(instance, nullptr)->release();
    }
    return instance;
}

FKConnectServerClass::FKConnectServerClass() : BaseServerHandle({}) {
    FKRRClientClass::singleton()->subscribeEvent(FK_ConnectPacket::kType, this);
}

void FKConnectServerClass::send_connect() {
    // A local is enough, since the request is encoded before the push returns.
    FK_ConnectPacket request;
    FKRRClientClass::singleton()->pushPacketToSend(&request, /*needsReply=*/false, /*authenticate=*/false);
}

void FKConnectServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    FK_ConnectPacket reply;
    // Without a delegate the reply is dropped undecoded.
    if (packetType != FK_ConnectPacket::kType || !delegate_ || !decode(reply, buffer)) return;
    switch (reply.result) {
        case FK_ConnectPacket::kConnected: delegate_->cltDelg_actionWhenConnectOK(); break;
        case FK_ConnectPacket::kTimedOut: delegate_->cltDelg_actoinWhenConnectTimeout(); break;
        case FK_ConnectPacket::kDisconnected: delegate_->cltDelg_actionWhenDisconnect(); break;
        // A result that is none of the three above counts as a doubtful connection.
        default: delegate_->cltDelg_actionWhenInternetMaybeErr(); break;
    }
}
