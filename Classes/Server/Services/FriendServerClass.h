#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/Records/FriendBaseData.h"
#include "Server/Services/Service.h"

/// Hears the replies of `FriendServerClass`.
class FriendServerHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_getMyFriendsList(const std::vector<FriendBaseData>& /*friends*/,
                                      const std::vector<int>& /*giftSentIDs*/) {}
    virtual void rec_searchPlayerByNickname(const std::string& /*nickname*/,
                                            const std::vector<FriendBaseData>& /*players*/) {}
    virtual void rec_searchPlayerByRand(const std::vector<FriendBaseData>& /*players*/) {}
    virtual void rec_sendGift(int /*friendID*/, std::int16_t /*giftID*/) {}
    /// Null when no friend was added.
    virtual void rec_addFriend(const FriendBaseData* /*newFriend*/) {}
    virtual void rec_GiftList(std::int8_t /*mode*/, const std::vector<int>& /*friendIDs*/, int /*friendID*/) {
    }
};

/// Friends: the list, searches, requests and gifts.
class FriendServerClass : public Service<FriendServerClass, FriendServerHandleDelegate> {
public:
    void send_getMyFriendsList();
    void send_searchPlayerByRand();
    void send_searchPlayerByNickname(const std::string& nickname);
    void send_sendGift(int friendUID, std::int16_t giftUID);
    void send_addFriend(int accountType, std::int64_t friendID);
    /// The modes are in `GM_GiftList`.
    void send_GiftList(std::int8_t mode, int friendUID);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    FriendServerClass();
};
