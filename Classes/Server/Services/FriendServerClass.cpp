#include "Server/Services/FriendServerClass.h"

#include "Server/Messages/FriendMessages.h"

FriendServerClass::FriendServerClass()
    : Service({packet_type::kSearchPlayer, packet_type::kSendGift, packet_type::kAddFriend,
               packet_type::kGiftList}) {}

void FriendServerClass::send_getMyFriendsList() {
    auto* request = zqLib::NEW<GM_SearchPlayer>();
    request->mode = GM_SearchPlayer::kMyFriends;
    send(request);
}

void FriendServerClass::send_searchPlayerByRand() {
    auto* request = zqLib::NEW<GM_SearchPlayer>();
    request->mode = GM_SearchPlayer::kRandomPlayers;
    send(request);
}

void FriendServerClass::send_searchPlayerByNickname(const std::string& nickname) {
    auto* request = zqLib::NEW<GM_SearchPlayer>();
    request->mode = GM_SearchPlayer::kByNickname;
    request->searchText = nickname;
    send(request);
}

void FriendServerClass::send_sendGift(int friendUID, std::int16_t giftUID) {
    auto* request = zqLib::NEW<GM_SendGift>();
    request->friendUID = friendUID;
    request->giftUID = giftUID;
    send(request);
}

void FriendServerClass::send_addFriend(int accountType, std::int64_t friendID) {
    auto* request = zqLib::NEW<GM_AddFriend>();
    request->accountType = static_cast<std::int8_t>(accountType);
    request->friendID = friendID;
    send(request);
}

void FriendServerClass::send_GiftList(std::int8_t mode, int friendUID) {
    auto* request = zqLib::NEW<GM_GiftList>();
    request->mode = static_cast<std::uint8_t>(mode);
    request->friendUID = friendUID;
    send(request);
}

void FriendServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_SearchPlayer>(packetType, buffer, [](auto& listener, const auto& reply) {
        if (reply.mode == GM_SearchPlayer::kMyFriends)
            listener.rec_getMyFriendsList(reply.friends, reply.giftSentIDs);
        else if (reply.mode == GM_SearchPlayer::kRandomPlayers)
            listener.rec_searchPlayerByRand(reply.friends);
        else if (reply.mode == GM_SearchPlayer::kByNickname)
            listener.rec_searchPlayerByNickname(reply.searchText, reply.friends);
    });
    deliver<GM_SendGift>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_sendGift(reply.friendUID, reply.giftUID);
    });
    deliver<GM_AddFriend>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_addFriend(reply.friendData ? &*reply.friendData : nullptr);
    });
    deliver<GM_GiftList>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GiftList(static_cast<std::int8_t>(reply.mode), reply.friendIDs, reply.friendUID);
    });
}
