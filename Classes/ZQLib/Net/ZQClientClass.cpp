#include "ZQLib/Net/ZQClientClass.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Net/ZQSocketChannel.h"

namespace zqLib {
namespace {

constexpr int kPacketSubject = 0;

}  // namespace

void ZQClientClass::connectTo(const ZQString& host, int port) {
    engine::logInfo("[NTCheck] _pSocket is NULL = %s", channel_ ? "false" : "true");
    if (!channel_) {
        channel_ = NEW<ZQSocketChannel>();
        channel_->setDelegate(this);
    } else if (channel_->ifconnect()) {
        channel_->disconnectFromServer(false);
    }
    channel_->connectTo(host, port);
}

void ZQClientClass::disconnect(bool notify) {
    paused_ = true;
    end();
    // Dropped first, so that a listener which connects again gets a new channel and keeps it.
    if (const ZQPtr<ZQSocketChannel> channel = std::move(channel_)) {
        channel->disconnectFromServer(notify);
        channel->setDelegate(nullptr);
    }
}

bool ZQClientClass::isConnect() const {
    return channel_ && channel_->ifconnect();
}

bool ZQClientClass::pushPacketToSend(PacketClass::DataHeader* packet) {
    return isConnect() && channel_->pushPacketDataToSendQ(packet);
}

void ZQClientClass::restorePacketData(ZQByteBuffer* packet) {
    if (channel_) channel_->pushPacketDataToRecQ(packet);
}

void ZQClientClass::pushPacketToHandle(ZQByteBuffer* packet, float dt) {
    auto* event =
        ZQObserverEvent::eventWithType(kPacketSubject, PacketClass::getPacketTypeByByteBuffer(packet));
    event->getParamVec()->addParamWrap(ZQPtr<ZQByteBuffer>(packet));
    events_.pushEvent(event);
    events_.update(dt);
    event->getParamVec()->clear();
}

void ZQClientClass::subscribeEvent(int packetType, ZQObserver* observer) {
    events_.subscribeEvent(kPacketSubject, packetType, observer);
}

void ZQClientClass::unSubscribeEvent(int packetType, ZQObserver* observer) {
    events_.unSubscribeEvent(kPacketSubject, packetType, observer);
}

ZQString ZQClientClass::getConnectIP() const {
    return channel_ ? channel_->getConnectIP() : ZQString("not connect !!!");
}

int ZQClientClass::getConnectPort() const {
    return channel_ ? channel_->getConnectPort() : -1;
}

int ZQClientClass::getErrno() {
    return ZQSocketChannel::getErrno();
}

void ZQClientClass::start() {
    ticker_.start(kPollInterval, [this](float dt) {
        const ZQPtr<ZQClientClass> self(this);  // an observer may let go of the client
        update(dt);
    });
}

void ZQClientClass::update(float dt) {
    deliverReceived(dt);
}

void ZQClientClass::deliverReceived(float dt) {
    const ZQPtr<ZQSocketChannel> channel = channel_;
    for (int left = channel ? channel->getPacketDataCountInRecQ() : 0; left > 0 && !paused_; --left) {
        if (ZQByteBuffer* packet = channel->popPacketDataByRecQ()) deliver(packet, dt);
    }
}

void ZQClientClass::actionWhenConnectOK() {
    host_ = channel_->getConnectIP();
    port_ = channel_->getConnectPort();
    paused_ = false;
    start();
    tell(&ZQClientDelegate::cltDelg_actionWhenConnectOK);
}

void ZQClientClass::actoinWhenConnectTimeout() {
    tell(&ZQClientDelegate::cltDelg_actoinWhenConnectTimeout);
}

void ZQClientClass::actionWhenInternetMaybeErr() {
    tell(&ZQClientDelegate::cltDelg_actionWhenInternetMaybeErr);
}

void ZQClientClass::actionWhenDisconnect() {
    end();
    deliverReceived(0);
    tell(&ZQClientDelegate::cltDelg_actionWhenDisconnect);
}

void ZQClientClass::tell(void (ZQClientDelegate::*event)()) {
    if (const ZQPPtr<ZQClientDelegate> listener = listener_) (listener.get()->*event)();
}

}  // namespace zqLib
