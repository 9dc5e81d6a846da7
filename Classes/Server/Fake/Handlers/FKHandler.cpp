#include "Server/Fake/Handlers/FKHandler.h"

#include "Server/Fake/FKServerClass.h"

FKReply FKHandler::packetHandleFromFKServer(zqLib::PacketClass::RRDataHeader* request) {
    if (!request) return {};
    // The type that it came with counts, since two types share the class of the new-account message.
    const int type = request->getPacketType() != 0 ? request->getPacketType() : request->packetTypeDefine();
    const auto found = answers_.find(type);
    return found == answers_.end() ? FKReply() : found->second(*request);
}

void FKHandler::enlist(int packetType, Answer answer) {
    answers_[packetType] = std::move(answer);
    FKServerClass::singleton()->subscribeEvent(packetType, this);
}

void FKHandler::retire() {
    for (const auto& [type, unused] : answers_)
        FKServerClass::singleton()->unSubscribeEvent(type);
    unsubscribe();
}
