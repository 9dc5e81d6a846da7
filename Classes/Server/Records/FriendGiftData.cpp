/*
 * Carries a friend's gift over the wire and logs it; the wire starts with `giftUID`, the log with
 * the friend.
 */
#include "Server/Records/FriendGiftData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void FriendGiftData::layout(Wire& wire) {
    wire(giftUID, friendUID, friendNickname);
}

void FriendGiftData::print() const {
    engine::logInfo("FriendGiftData====");
    engine::logInfo("friendUID:%d", friendUID);
    engine::logInfo("friendNickname:%s", friendNickname.c_str());
    engine::logInfo("giftUID:%d", giftUID);
}
