/*
 * Sends the treasures to open as one request, and hands the kind and the IDs of the reply to the
 * listener.
 */
#include "Server/Services/TreasureServerClass.h"

#include "Engine/Base/Log.h"
#include "Server/Messages/ItemMessages.h"

TreasureServerClass::TreasureServerClass() : Service({packet_type::kUnpackageTreasures}) {}

void TreasureServerClass::send_treasureUnpackage(int kind, const std::vector<int>& treasureIDs) {
    auto* request = zqLib::NEW<GM_UnpackageTreasures>();
    // Sent in 8 bits, so only -128 to 127 arrive unchanged: 130 would become -126.
    request->unpackKind = static_cast<std::int8_t>(kind);
    request->treasureIDs = treasureIDs;
    engine::logInfo("type:%d", request->packetTypeDefine());
    send(request);
}

void TreasureServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_UnpackageTreasures>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_treasureUnpackage(reply.unpackKind, reply.treasureIDs);
    });
}
