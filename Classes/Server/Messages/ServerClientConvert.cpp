/*
 * Copies data from server replies into objects that the caller owns.
 */
#include "Server/Messages/ServerClientConvert.h"

#include "Server/Messages/PlayerMessages.h"

// The instance outlives a call with `destroy`, so a later plain call gives the same pointer again.
ServerClientConvert* ServerClientConvert::singleton(bool destroy) {
    static ServerClientConvert instance;
    return destroy ? nullptr : &instance;
}

void ServerClientConvert::initPlayerData_s2c(const GM_InitData* reply, PlayerData* target) {
    target->copyData(&reply->playerData);
}

// Replaces the old list, it does not append.
void ServerClientConvert::updateHasSendGiftFriendID(const std::vector<int>& source,
                                                    std::vector<int>& target) {
    target = source;
}
