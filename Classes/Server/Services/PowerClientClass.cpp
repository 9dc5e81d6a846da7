/*
 * Forwards connection, account, sending and subscription calls to the socket client, the fake
 * client or both, testing `ConnectServerType` afresh at each call. `withClient` picks a single
 * client and returns its answer. Sending and subscribing treat the per-message mode apart, because
 * both clients are in use there. `init` has to come first, since a message for the fake client
 * borrows the address and delegate of the connection.
 */
#include "Server/Services/PowerClientClass.h"

#include "Engine/Base/Log.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Messages/GameDataHeader.h"
#include "ZQLib/Net/ZQRRClientClass.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

namespace {

bool isMode(std::int8_t mode) {
    return PowerClientClass::ConnectServerType == mode;
}

/// The socket client, in the modes that use it.
zqLib::ZQRRClientClass* realClient() {
    // Mode 0 gives only this client, mode 1 only the fake one, mode 2 gives both, and with 3 this
    // function and `fakeClient` both return null.
    const bool inUse = isMode(PowerClientClass::kRealServer) || isMode(PowerClientClass::kPerMessage);
    return inUse ? zqLib::ZQRRClientClass::singleton() : nullptr;
}

/// The fake client, in the modes in which it delivers replies.
FKRRClientClass* fakeClient() {
    const bool inUse = isMode(PowerClientClass::kFakeServer) || isMode(PowerClientClass::kPerMessage);
    return inUse ? FKRRClientClass::singleton() : nullptr;
}

/// Has `act` use the client that stands for the connection. In an unknown mode the result is an empty one.
template <class Act>
auto withClient(Act act) {
    // The order matters in the per-message mode, where both clients are there: the socket client
    // answers. The return type is deduced, so both clients must give the same type for the same
    // call.
    if (auto* real = realClient()) return act(*real);
    if (auto* fake = fakeClient()) return act(*fake);
    // Gives false for `isInitComplete`, 0 for `getConnectPort`, and nothing for a void call.
    // `decltype` does not evaluate its operand, so no client is touched here.
    return decltype(act(*fakeClient()))();
}

bool asksForFakeServer(const zqLib::PacketClass::RRDataHeader* message) {
    // A message that is not a `GameDataHeader` gives null here and so counts as one for the socket
    // client.
    const auto* gameMessage = dynamic_cast<const GameDataHeader*>(message);
    return gameMessage && gameMessage->isUseFKWhenLinkZQConnect();
}

}  // namespace

PowerClientClass* PowerClientClass::share() {
    static PowerClientClass instance;
    return &instance;
}

void PowerClientClass::init(const zqLib::ZQString& host, int port, zqLib::ZQRRClientDelegate* delegate,
                            const zqLib::ZQString& account, const zqLib::ZQString& password) {
    withClient([&](auto& client) { client.init(host, port, delegate, account, password); });
}

bool PowerClientClass::isInitComplete() const {
    return withClient([](auto& client) { return client.isInitComplete(); });
}

void PowerClientClass::setDelegate(zqLib::ZQRRClientDelegate* delegate) {
    FKRRClientClass::singleton()->setDelegate(delegate);
}

zqLib::ZQRRClientDelegate* PowerClientClass::getDelegate() const {
    return withClient([](auto& client) { return client.getDelegate(); });
}

zqLib::ZQString PowerClientClass::getConnectIP() const {
    return withClient([](auto& client) { return client.getConnectIP(); });
}

int PowerClientClass::getConnectPort() const {
    return withClient([](auto& client) { return client.getConnectPort(); });
}

void PowerClientClass::rr_disconnect(bool notify) {
    if (auto* client = realClient()) client->rr_disconnect(notify);
}

void PowerClientClass::setAccount(const zqLib::ZQString& accountText, const zqLib::ZQString& password) {
    // Both clients are told directly, whatever the mode, so the account is already there when a
    // later message goes to the other one.
    FKRRClientClass::singleton()->setAccount(accountText, password);
    zqLib::ZQRRClientClass::singleton()->setAccount(accountText, password);
}

void PowerClientClass::setUserUID(int uid) {
    withClient([uid](auto& client) { client.setUserUID(uid); });
}

void PowerClientClass::pushPacketToSend(zqLib::PacketClass::RRDataHeader* message, bool needsReply,
                                        bool authenticate) {
    if (!message) return;
    // The message's own wish counts only in the per-message mode. Without that wish, `withClient`
    // takes it to the socket client.
    if (!isMode(kPerMessage) || !asksForFakeServer(message)) {
        withClient([&](auto& client) { client.pushPacketToSend(message, needsReply, authenticate); });
        return;
    }
    FKRRClientClass* fake = fakeClient();
    // In this mode `init` reaches only the socket client, so the fake one is started when the
    // first message needs it.
    if (!fake->isInitComplete()) fake->init(getConnectIP(), getConnectPort(), getDelegate(), "", "");
    engine::logInfo("Warning:目前使用假Server傳送:%d", message->packetTypeDefine());
    fake->pushPacketToSend(message, needsReply, authenticate);
}

bool PowerClientClass::bRecResponseOK() const {
    return withClient([](auto& client) { return client.bRecResponseOK(); });
}

void PowerClientClass::subscribeEvent(int packetType, zqLib::ZQObserver* observer) {
    // In the per-message mode the observer goes to both clients, since a reply may come from
    // either.
    if (auto* fake = fakeClient())
        fake->subscribeEvent(packetType, dynamic_cast<FKBaseServerHandle*>(observer));
    if (auto* real = realClient()) real->subscribeEvent(packetType, observer);
}

void PowerClientClass::unSubscribeEvent(int packetType, zqLib::ZQObserver* observer) {
    // Goes by the mode of this moment. An observer subscribed in mode 2 and removed in mode 0
    // would stay with the fake client.
    if (auto* fake = fakeClient())
        fake->unSubscribeEvent(packetType, dynamic_cast<FKBaseServerHandle*>(observer));
    if (auto* real = realClient()) real->unSubscribeEvent(packetType, observer);
}

void PowerClientClass::clearSubscribeEvent() {
    withClient([](auto& client) { client.clearSubscribeEvent(); });
}
