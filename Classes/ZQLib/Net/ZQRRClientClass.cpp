#include "ZQLib/Net/ZQRRClientClass.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Net/NetworkOption.h"
#include "ZQLib/OtherUtil/Singleton.h"

namespace zqLib {

using PacketClass::AuthenticationPacket;
using PacketClass::RRDataHeader;

ZQRRClientClass* ZQRRClientClass::singleton(bool destroy) {
    static ZQRRClientClass* instance = nullptr;
    if (instance && destroy) instance->shutDown();
    return findOrDestroy(instance, destroy);
}

void ZQRRClientClass::shutDown() {
    disconnect(false);
    clearSubscribeEvent();
    ZQClientClass::setDelegate(nullptr);
    delegate_ = nullptr;
    waiting_.clear();
}

void ZQRRClientClass::init(const ZQString& host, int port, ZQRRClientDelegate* delegate,
                           const ZQString& account, const ZQString& password) {
    setDelegate(delegate);
    setAccount(account, password);
    engine::logInfo("[NTCheck] client init by a = %s, p = %s", account.c_str(), "********");
    disconnect(false);
    initComplete_ = false;
    mode_ = Mode::Probing;
    host_ = host;
    port_ = port;
    connectOnDemand();
}

void ZQRRClientClass::setDelegate(ZQRRClientDelegate* delegate) {
    ZQClientClass::setDelegate(this);
    delegate_ = delegate;
}

void ZQRRClientClass::setAccount(const ZQString& account, const ZQString& password) {
    account_ = account;
    password_ = password;
}

void ZQRRClientClass::pushPacketToSend(RRDataHeader* packet, bool needsReply, bool authenticate) {
    if (needsReply) ++awaited_;
    packet->haveResponse = needsReply;
    packet->needAuthenticate = authenticate;
    send(packet);
}

void ZQRRClientClass::send(const Request& packet) {
    if (packet->needAuthenticate) stamp(packet);

    if (!isConnect()) {
        waiting_.push_back(packet);
        connectOnDemand();
    } else if (ZQClientClass::pushPacketToSend(packet)) {
        reAuthenticateSecondsLeft_ = networkOption::RR_ReAuthenticate;
        idleSecondsLeft_ = networkOption::RR_DisconnectTime;
    } else if (packet->haveResponse) {
        setRecCount(awaited_ - 1);
    }
}

void ZQRRClientClass::stamp(const Request& packet) {
    if (userUID_ == 0 || reAuthenticateSecondsLeft_ <= 0) {
        packet->account = account_;
        packet->password = password_;
    }
    packet->userUID = userUID_;
    packet->userToken = userToken_;
    packet->requestID = static_cast<int>(packet->objectId());

    if (std::ranges::find(kept_, packet.get(), &Request::get) != kept_.end()) return;
    if (kept_.size() == kMaxKeptRequests) kept_.pop_front();
    kept_.push_back(packet);
}

void ZQRRClientClass::connectOnDemand() {
    if (!connecting_) connectTo(host_, port_);
}

void ZQRRClientClass::connectTo(const ZQString& host, int port) {
    if (isConnect()) disconnect(false);
    ZQClientClass::setDelegate(this);
    connecting_ = true;
    ZQClientClass::connectTo(host, port);
}

void ZQRRClientClass::disconnect(bool /*notify*/) {
    rr_actionWhenDisconnect();
    ZQClientClass::disconnect(false);
}

void ZQRRClientClass::rr_actionWhenDisconnect() {
    idleSecondsLeft_ = 0;
    mode_ = Mode::NotConnected;
    connecting_ = false;
    kept_.clear();
    ++disconnects_;
    // Of all the requests only those that have yet to go out can still be answered.
    awaited_ = static_cast<int>(std::ranges::count_if(waiting_, &RRDataHeader::getHaveResponse));
}

void ZQRRClientClass::update(float dt) {
    if (mode_ != Mode::Connected) return;

    reAuthenticateSecondsLeft_ = std::max(reAuthenticateSecondsLeft_ - dt, 0.0F);
    for (const Request& packet : std::exchange(waiting_, {}))
        send(packet);
    deliverReceived(dt);

    idleSecondsLeft_ -= dt;
    if (mode_ == Mode::Connected && idleSecondsLeft_ <= 0) closeIdleConnection();
}

void ZQRRClientClass::deliver(ZQByteBuffer* packet, float dt) {
    idleSecondsLeft_ = networkOption::RR_DisconnectTime;
    const auto disconnectsBefore = disconnects_;

    const int type = PacketClass::getPacketTypeByByteBuffer(packet);
    if (type == 0) {
        engine::logWarning("gost packet type = 0x%04x", type);
        return;
    }
    if (type == PacketClass::kAuthenticationPacketType) {
        AuthenticationPacket control;
        if (!control.readFromBufByReceive(packet) || bReSend(control) || checkAndUpdateUIDToken(control))
            return;
    }

    pushPacketToHandle(packet, dt);
    // An observer that disconnected has had the count settled already.
    if (disconnects_ == disconnectsBefore) setRecCount(awaited_ - 1);
}

bool ZQRRClientClass::bReSend(const AuthenticationPacket& control) {
    switch (control.result) {
        case AuthenticationPacket::Result::SendAgain:
            userToken_ = 0;
            sendAgain(control.requestID);
            return true;
        case AuthenticationPacket::Result::AccountError:
            if (const ZQPPtr<ZQRRClientDelegate> delegate = delegate_)
                delegate->rrCltDelg_actionWhenAccountError(control.userUID, control.firstText,
                                                           control.secondText);
            return false;
        case AuthenticationPacket::Result::UnknownUser:
            engine::logWarning("not do any login action to get UID !!!");
            return false;
        case AuthenticationPacket::Result::AuthenticationRequired:
            engine::logWarning("packet<0x%04x> have to set authenticate !!!", control.packetType);
            return false;
        default: return false;
    }
}

bool ZQRRClientClass::checkAndUpdateUIDToken(const AuthenticationPacket& control) {
    if (control.result == AuthenticationPacket::Result::NewIdentity) {
        userUID_ = control.userUID;
        engine::logInfo("userUID set to %d", userUID_);
    } else if (control.result != AuthenticationPacket::Result::NewToken) {
        return false;
    }
    userToken_ = control.userToken;
    return true;
}

void ZQRRClientClass::sendAgain(int requestID) {
    const auto kept = std::ranges::find(kept_, requestID, &RRDataHeader::requestID);
    if (kept == kept_.end()) return;
    const Request request = *kept;
    request->account = account_;
    request->password = password_;
    send(request);
    std::erase(kept_, request.get());
}

void ZQRRClientClass::closeIdleConnection() {
    const bool repliesLost = awaited_ > 0;
    rr_disconnect(true);
    engine::logInfo("disconnect for no any action in check time !!!");
    tellDelegate(&ZQRRClientDelegate::rrCltDelg_actionWhenDisconnectForNoneUseTemporarily);
    if (repliesLost) tellDelegate(&ZQRRClientDelegate::rrCltDelg_actionWhenWaitResponseTimeout);
}

void ZQRRClientClass::actionWhenDisconnect() {
    // The last packets are delivered first. What their observers send waits until the loss is settled.
    const std::size_t waitingBefore = waiting_.size();
    connecting_ = true;
    ZQClientClass::actionWhenDisconnect();
    if (waiting_.size() > waitingBefore) connectOnDemand();
}

void ZQRRClientClass::cltDelg_actionWhenConnectOK() {
    connecting_ = false;
    if (mode_ == Mode::Probing) {
        initComplete_ = true;
        rr_disconnect(true);
        tellDelegate(&ZQRRClientDelegate::cltDelg_actionWhenConnectOK);
    } else if (mode_ == Mode::NotConnected) {
        mode_ = Mode::Connected;
        idleSecondsLeft_ = networkOption::RR_DisconnectTime;
    }
}

void ZQRRClientClass::cltDelg_actoinWhenConnectTimeout() {
    connecting_ = false;
    engine::logWarning("RR connect timeout !!!");
    tellDelegate(&ZQRRClientDelegate::cltDelg_actoinWhenConnectTimeout);
}

void ZQRRClientClass::cltDelg_actionWhenInternetMaybeErr() {
    connecting_ = false;
    engine::logWarning("RR internet maybe have some err !!!");
    tellDelegate(&ZQRRClientDelegate::cltDelg_actionWhenInternetMaybeErr);
}

void ZQRRClientClass::cltDelg_actionWhenDisconnect() {
    if (mode_ != Mode::Connected) return;  // an observer of the last packets has closed the connection itself
    rr_actionWhenDisconnect();
    engine::logWarning("RR client disconnect !!!");
    tellDelegate(&ZQRRClientDelegate::cltDelg_actionWhenDisconnect);
}

void ZQRRClientClass::tellDelegate(void (ZQRRClientDelegate::*event)()) {
    if (const ZQPPtr<ZQRRClientDelegate> delegate = delegate_) (delegate.get()->*event)();
}

}  // namespace zqLib
