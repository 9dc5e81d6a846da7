// The fake answers about friends.

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/Cells.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/FriendMessages.h"
#include "ZQLib/CommonFunc.h"

namespace {

// The wait must be exceeded: at 5 ms the gift is still held back, at 6 ms it is released.
constexpr int kMillisecondsBetweenGifts = 5;

FriendBaseData describe(const FKDBPlayerData& player) {
    return FKFriendClientClass::newFriendBaseData(
        player, fakeStore().getNickname(player.uid),
        fakeStore().getEquippedAttrValue(player, GameDefine::ItemHead),
        fakeStore().getEquippedAttrValue(player, GameDefine::ItemBody),
        fakeStore().getEquippedAttrValue(player, GameDefine::ItemTire));
}

// An unknown mode gives an empty list, and search() still replies, with no friends in it.
FKServerDBCenter::Players playersFor(const GM_SearchPlayer& request) {
    switch (request.mode) {
        case GM_SearchPlayer::kMyFriends: return fakeStore().getMyFriends(request.userUID);
        case GM_SearchPlayer::kRandomPlayers: return fakeStore().searchPlayersByRand(request.userUID);
        case GM_SearchPlayer::kByNickname:
            return fakeStore().searchPlayerByNickname(request.userUID, request.searchText);
        default: return {};
    }
}

void search(const GM_SearchPlayer& request, GM_SearchPlayer& reply) {
    reply.mode = request.mode;
    reply.searchText = request.searchText;
    for (const FKDBPlayerData* player : playersFor(request))
        reply.friends.push_back(describe(*player));
}

void sendGift(const GM_SendGift& request, GM_SendGift& reply) {
    // answerWith() has just cleared this flag in the new reply, so it has to be set again here.
    reply.isRequest = true;
    reply.friendUID = request.friendUID;
    reply.giftUID = request.giftUID;
    fakeStore().sendGiftToFriend(request.userUID, request.friendUID, request.giftUID);
}

// The reply goes out even when the store has no such player; friendData then keeps its initial
// value.
void befriend(const GM_AddFriend& request, GM_AddFriend& reply) {
    reply.friendID = request.friendID;
    const auto friendUID = static_cast<int>(request.friendID);
    fakeStore().addFriend(request.userUID, friendUID);
    if (const FKDBPlayerData* other = fakeStore().getPlayer(friendUID)) reply.friendData = describe(*other);
}

// Works in two steps over separate requests. The first call finds no time and starts the clock; a
// later one, once the wait is over, marks the gift available and clears the time, so that the next
// wait starts afresh.
void runGiftClock(FKDBPlayerData::FriendData& entry) {
    if (!entry.giftTime) entry.giftTime = CommonFunc::getSystemTime();
    if (CommonFunc::millisecondsSince(*entry.giftTime) <= kMillisecondsBetweenGifts) return;
    entry.isGiftAvailable = true;
    entry.giftTime.reset();
}

void handleKeyGifts(const GM_GiftList& request, GM_GiftList& reply, FKDBPlayerData& player) {
    reply.mode = request.mode;
    reply.friendUID = request.friendUID;
    for (auto& entry : player.friends) {
        // A gift released in this pass is not listed until the next request, because the entry
        // takes only one of the two branches.
        if (!entry.isGiftAvailable)
            runGiftClock(entry);
        else if (request.mode == GM_GiftList::kListFriends)
            reply.friendIDs.push_back(entry.uid);
    }
    // The clocks above run in every mode, so merely asking for the list moves them on.
    if (request.mode != GM_GiftList::kSendKey) return;
    const auto entry = std::ranges::find(player.friends, request.friendUID, &FKDBPlayerData::FriendData::uid);
    FKDBPlayerData* recipient = fakeStore().getPlayer(request.friendUID);
    // The friend must be both in the sender's list and in the store. Otherwise no key is given,
    // though the reply is still sent.
    if (entry == player.friends.end() || !recipient) return;
    ++recipient->keys;
    entry->isGiftAvailable = false;
    // The wait counts from this moment, not from the next request as it does for an entry without
    // a time.
    entry->giftTime = CommonFunc::getSystemTime();
}

}  // namespace

FKFriendClientClass::FKFriendClientClass() {
    answer(search);
    answer(sendGift);
    answer(befriend);
    answer(handleKeyGifts);
}

// The caller looks up the nickname and the attribute values, so this only copies. The values are
// narrowed to 16 bits to fit the record.
FriendBaseData FKFriendClientClass::newFriendBaseData(const FKDBPlayerData& player,
                                                      const std::string& nickname, float headValue,
                                                      float bodyValue, float tireValue) {
    FriendBaseData record;
    record.uid = player.uid;
    record.nickname = nickname;
    record.eqCarHeadID = player.headID;
    record.eqCarBodyID = player.bodyID;
    record.eqCarTireID = player.tireID;
    record.eqCarHeadAttrValue = static_cast<std::int16_t>(cells::truncate(headValue));
    record.eqCarBodyAttrValue = static_cast<std::int16_t>(cells::truncate(bodyValue));
    record.eqCarTireAttrValue = static_cast<std::int16_t>(cells::truncate(tireValue));
    record.accountType = player.accountType;
    record.fbID = player.socialID;
    return record;
}
