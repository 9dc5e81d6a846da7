#include "Server/Services/BaseServerHandle.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Services/PowerClientClass.h"

using zqLib::ZQByteBuffer;
using zqLib::PacketClass::getPacketTypeByByteBuffer;

BaseServerHandle::BaseServerHandle(std::initializer_list<int> packetTypes)
    : packetTypes_(packetTypes), versionDelegate_(VerErrDelegate::singleton()) {
    packetTypes_.insert(packetTypes_.begin(), packet_type::kVerErr);
    for (const int type : packetTypes_)
        PowerClientClass::share()->subscribeEvent(type, this);
}

void BaseServerHandle::unsubscribe() {
    for (const int type : std::exchange(packetTypes_, {}))
        PowerClientClass::share()->unSubscribeEvent(type, this);
}

void BaseServerHandle::setVerErrDelegate(ServerHandleDelegate* delegate) {
    versionDelegate_ = delegate;
}

void BaseServerHandle::actionWhenReceivePacket(int packetType, ZQByteBuffer* buffer) {
    GameDataHeader header;
    if (!decode(header, buffer)) return;

    const DataBase* store = DataBase::share();
    const bool inTitle = VerErrDelegate::singleton()->getInTitle();
    if (inTitle) header.dataVersion.clear();

    bool accepted =
        header.gameVersion == store->gameVersion && (inTitle || header.dataVersion == store->dataVersion);
    if (accepted && inTitle && packetType == packet_type::kVerErr) {
        // The title waits for this answer, so one that cannot be read must still end the wait.
        GM_VerErr reply;
        accepted = decode(reply, buffer);
        if (accepted)
            VerErrDelegate::singleton()->takeServerState(reply.serverState);
        else
            VerErrDelegate::singleton()->takeUnreadableCheck();
    }
    if (accepted) {
        if (queueing_)
            pushPacketToQBack(buffer);
        else
            packetHandle(packetType, buffer);
    }
    if (versionDelegate_)
        versionDelegate_->rec_verErr(header.gameVersion.c_str(), header.dataVersion.c_str());
}

void BaseServerHandle::packetHandleFK(int packetType, zqLib::PacketClass::RRDataHeader* message) {
    packetHandle(packetType, message->writeToBufForSend()->getByteBuffer());
}

void BaseServerHandle::startScheduler() {
    if (queueing_) return;
    queueing_ = true;
    clearPacketQ();
    engine::Stage::shared().scheduler().everyFrame(this, [this](float dt) { update(dt); });
}

void BaseServerHandle::endScheduler() {
    if (!queueing_) return;
    queueing_ = false;
    clearPacketQ();
    engine::Stage::shared().scheduler().cancelEveryFrame(this);
}

void BaseServerHandle::update(float /*dt*/) {
    // Packets that a listener puts back wait for the next frame.
    for (auto left = queue_.size(); left > 0 && !queue_.empty(); --left) {
        ZQByteBuffer* buffer = popPacketFromQ();
        packetHandle(getPacketTypeByByteBuffer(buffer), buffer);
    }
}

void BaseServerHandle::pushPacketToQBack(ZQByteBuffer* buffer) {
    if (queueing_) queue_.emplace_back(buffer);
}

void BaseServerHandle::pushPacketToQIfUnhandle(ZQByteBuffer* buffer) {
    engine::logInfo("none delegate handle packet type<%04x>", getPacketTypeByByteBuffer(buffer));
    pushPacketToQBack(buffer);
}

ZQByteBuffer* BaseServerHandle::popPacketFromQ() {
    if (queue_.empty()) return nullptr;
    ZQByteBuffer* buffer = queue_.front();
    queue_.pop_front();
    return buffer;
}

void BaseServerHandle::clearPacketQ() {
    queue_.clear();
}

bool BaseServerHandle::decode(zqLib::PacketClass::DataHeader& message, ZQByteBuffer* buffer) {
    if (message.readFromBufByReceive(buffer)) return true;
    engine::logWarning("Dropped a malformed packet of type %d", getPacketTypeByByteBuffer(buffer));
    return false;
}

void BaseServerHandle::send(zqLib::PacketClass::RRDataHeader* message, bool needsReply, bool authenticate) {
    PowerClientClass::share()->pushPacketToSend(message, needsReply, authenticate);
}

void BaseServerHandle::sendLogged(zqLib::PacketClass::RRDataHeader* message) {
    engine::logInfo("SendToServer-%d", message->packetTypeDefine());
    send(message);
}
