/*
 * Stands between the services on the main thread and the fake server's thread. Requests go
 * straight to `FKServerClass`; replies come back into a locked queue, from which the ticker takes
 * one a frame and hands it to the subscribers of its packet type.
 */
#include "Server/Fake/FKRRClientClass.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Server/Fake/FKConnectServerClass.h"
#include "Server/Fake/FKServerClass.h"
#include "Server/Fake/FakeServerSetting.h"

FKRRClientClass* FKRRClientClass::singleton(bool destroy) {
    static FKRRClientClass* instance = nullptr;
    if (!destroy && !instance) instance = new FKRRClientClass;
    if (destroy && instance) {
        // The thread delivers through `singleton()`, which would build a new client if the thread
        // ran on after the release.
        FKServerClass::singleton()->close();
        std::exchange(instance, nullptr)->release();
    }
    return instance;
}

FKRRClientClass::FKRRClientClass() {
    ticker_.start(zqLib::Ticker::kEveryFrame, [this](float dt) { update(dt); });
}

void FKRRClientClass::init(const zqLib::ZQString& host, int port, zqLib::ZQRRClientDelegate* delegate,
                           const zqLib::ZQString& account, const zqLib::ZQString& password) {
    setDelegate(delegate);
    setAccount(account, password);
    host_ = host;
    port_ = port;
    FakeServerSetting::singleton()->start();
    // Reset before the handshake, as a request is stamped with the uid when it is pushed.
    setUserUID(0);
    FKConnectServerClass::singleton()->setDelegate(delegate);
    FKConnectServerClass::singleton()->send_connect();
    initComplete_ = true;
}

void FKRRClientClass::setAccount(const zqLib::ZQString& account, const zqLib::ZQString& password) {
    const std::scoped_lock lock(mutex_);
    account_ = account;
    password_ = password;
}

void FKRRClientClass::pushPacketToSend(zqLib::PacketClass::RRDataHeader* message, bool /*needsReply*/,
                                       bool /*authenticate*/) {
    if (message) FKServerClass::singleton()->pushMessageQ(message);
}

void FKRRClientClass::subscribeEvent(int packetType, FKBaseServerHandle* subscriber) {
    // Subscribing twice makes two entries, so a reply arrives twice, and one `unSubscribeEvent`
    // removes just one of them.
    if (subscriber) subscribers_[packetType].emplace_back(subscriber);
}

void FKRRClientClass::unSubscribeEvent(int packetType, FKBaseServerHandle* subscriber) {
    auto& list = subscribers_[packetType];
    const auto entry = std::ranges::find(list, subscriber, &Subscriber::get);
    if (entry != list.end()) list.erase(entry);
}

void FKRRClientClass::pushPacketToHandle(FKReply reply) {
    if (!reply) return;
    reply->userUID = uid_;
    reply->userToken = 0;
    engine::logInfo("pushQ:%d", reply->packetTypeDefine());
    // The reply is filled in and logged before it is queued, because from then on the main thread
    // may deliver and free it.
    const std::scoped_lock lock(mutex_);
    replies_.push_back(std::move(reply));
}

FKReply FKRRClientClass::takeReply() {
    const std::scoped_lock lock(mutex_);
    if (replies_.empty()) return {};
    FKReply reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

void FKRRClientClass::update(float /*dt*/) {
    // Three replies that wait together take three frames. The lock is free again before the
    // subscribers run, so the server's thread can go on queuing.
    const FKReply reply = takeReply();
    if (!reply) return;
    engine::logInfo("Client recieve");
    const int type = reply->packetTypeDefine();
    // A copy, since a subscriber may change the list.
    const std::vector<Subscriber> list = subscribers_[type];
    if (list.empty()) engine::logInfo("假server竟然沒有處理的方式");
    for (const Subscriber& subscriber : list) {
        // Looked up at its turn, so a subscriber destroyed by an earlier one is skipped, while one
        // that merely unsubscribed still gets this reply.
        if (FKBaseServerHandle* service = subscriber.get()) service->packetHandleFK(type, reply);
    }
}
