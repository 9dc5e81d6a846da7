#include "Server/Services/PlayerDressServerClass.h"

#include "Server/Messages/ItemMessages.h"

PlayerDressServerClass::PlayerDressServerClass() : Service({packet_type::kPlayerDressList}) {}

void PlayerDressServerClass::send_GetPlayerAllDressData() {
    auto* request = zqLib::NEW<GM_PlayerDressList>();
    request->listType = GM_PlayerDressList::kAllParts;
    sendLogged(request);
}

void PlayerDressServerClass::send_GetPlayerToolDataList() {
    auto* request = zqLib::NEW<GM_PlayerDressList>();
    request->listType = GM_PlayerDressList::kProps;
    sendLogged(request);
}

void PlayerDressServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_PlayerDressList>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetPlayerAllDressData(reply.dresses);
    });
}
