#include "Server/Services/GameSetServerHandle.h"

#include "Server/Messages/SettingMessages.h"

GameSetServerHandle::GameSetServerHandle() : Service({packet_type::kGameSet}) {}

void GameSetServerHandle::send_getGameSet() {
    send(zqLib::NEW<GM_GameSet>());
}

void GameSetServerHandle::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_GameSet>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GameSet(reply.gameSetLists, reply.gameSetValue, reply.gameSetText);
    });
}
