#include "Server/Services/PowerClientClass.h"

#include "ZQLib/Net/ZQRRClientClass.h"

namespace {

/// The socket client, in the modes that use it.
zqLib::ZQRRClientClass* realClient() {
    const auto mode = PowerClientClass::ConnectServerType;
    const bool inUse = mode == PowerClientClass::kRealServer || mode == PowerClientClass::kPerMessage;
    return inUse ? zqLib::ZQRRClientClass::singleton() : nullptr;
}

}  // namespace

PowerClientClass* PowerClientClass::share() {
    static PowerClientClass instance;
    return &instance;
}

void PowerClientClass::init(const zqLib::ZQString& host, int port, zqLib::ZQRRClientDelegate* delegate,
                            const zqLib::ZQString& account, const zqLib::ZQString& password) {
    if (auto* client = realClient()) client->init(host, port, delegate, account, password);
}

bool PowerClientClass::isInitComplete() const {
    const auto* client = realClient();
    return client && client->isInitComplete();
}

zqLib::ZQRRClientDelegate* PowerClientClass::getDelegate() const {
    const auto* client = realClient();
    return client ? client->getDelegate() : nullptr;
}

zqLib::ZQString PowerClientClass::getConnectIP() const {
    const auto* client = realClient();
    return client ? client->getConnectIP() : zqLib::ZQString();
}

int PowerClientClass::getConnectPort() const {
    const auto* client = realClient();
    return client ? client->getConnectPort() : 0;
}

void PowerClientClass::rr_disconnect(bool notify) {
    if (auto* client = realClient()) client->rr_disconnect(notify);
}

void PowerClientClass::setAccount(const zqLib::ZQString& accountText, const zqLib::ZQString& password) {
    zqLib::ZQRRClientClass::singleton()->setAccount(accountText, password);
}

void PowerClientClass::setUserUID(int uid) {
    if (auto* client = realClient()) client->setUserUID(uid);
}

void PowerClientClass::pushPacketToSend(zqLib::PacketClass::RRDataHeader* message, bool needsReply,
                                        bool authenticate) {
    if (!message) return;
    if (auto* client = realClient()) client->pushPacketToSend(message, needsReply, authenticate);
}

bool PowerClientClass::bRecResponseOK() const {
    const auto* client = realClient();
    return client && client->bRecResponseOK();
}

void PowerClientClass::subscribeEvent(int packetType, zqLib::ZQObserver* observer) {
    if (auto* client = realClient()) client->subscribeEvent(packetType, observer);
}

void PowerClientClass::unSubscribeEvent(int packetType, zqLib::ZQObserver* observer) {
    if (auto* client = realClient()) client->unSubscribeEvent(packetType, observer);
}

void PowerClientClass::clearSubscribeEvent() {
    if (auto* client = realClient()) client->clearSubscribeEvent();
}
