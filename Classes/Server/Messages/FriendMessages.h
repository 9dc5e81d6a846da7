#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/FriendBaseData.h"
#include "Server/Records/GameSetData.h"
#include "Server/Records/MailData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A plain friend list. The game asks for its friends with `GM_SearchPlayer` instead.
class GM_FriendList : public TypedMessage<packet_type::kFriendList, Route::FakeServer> {
public:
    std::vector<FriendBaseData> friends;  ///< reply

private:
    void layoutFields(Wire& wire) override;
};

/// The player's friends, random players to befriend, or players found by nickname.
class GM_SearchPlayer : public TypedMessage<packet_type::kSearchPlayer> {
public:
    static constexpr std::int8_t kMyFriends = 0;
    static constexpr std::int8_t kRandomPlayers = 1;
    static constexpr std::int8_t kByNickname = 2;

    std::int8_t mode = kRandomPlayers;
    std::string searchText;               ///< `kByNickname`
    std::vector<FriendBaseData> friends;  ///< reply
    std::vector<int> giftSentIDs;         ///< reply to `kMyFriends`: who has had a gift already

private:
    void layoutFields(Wire& wire) override;
};

/// A gift to a friend.
class GM_SendGift : public TypedMessage<packet_type::kSendGift, Route::FakeServer> {
public:
    int friendUID = -1;
    std::int16_t giftUID = -1;

private:
    void layoutFields(Wire& wire) override;
};

/// A friend request.
///
/// `accountType` is that of the player to befriend, and hides the header's field of the same name.
class GM_AddFriend : public TypedMessage<packet_type::kAddFriend> {
public:
    void print() const;

    std::int8_t accountType = 0;
    std::int64_t friendID = -1;
    std::optional<FriendBaseData> friendData;  ///< reply: the new friend, if any

private:
    void layoutFields(Wire& wire) override;
};

/// Asks which friends can be sent a key, or sends one.
class GM_GiftList : public TypedMessage<packet_type::kGiftList> {
public:
    static constexpr std::uint8_t kListFriends = 0;
    static constexpr std::uint8_t kSendKey = 1;

    std::uint8_t mode = kListFriends;
    std::vector<int> friendIDs;  ///< reply to `kListFriends`
    int friendUID = 0;           ///< `kSendKey`

private:
    void layoutFields(Wire& wire) override;
};

/// Lists the mailbox, or takes mails out of it.
class GM_MailSystem : public TypedMessage<packet_type::kMailSystem, Route::FakeServer> {
public:
    static constexpr std::int8_t kListMails = 1;
    static constexpr std::int8_t kTakeMails = 2;

    std::int8_t mode = 0;
    std::vector<MailData> mails;        ///< `kListMails`
    std::vector<std::int64_t> mailIDs;  ///< `kTakeMails`

private:
    void layoutFields(Wire& wire) override;
};

/// An invitation code that the player has entered.
class GM_Invite : public TypedMessage<packet_type::kInvite> {
public:
    std::string inviteCode = "0";
    int inviteValue1 = 0;
    int inviteResult = 0;  ///< reply: 0 to 3, chooses the text that the player is shown
    int inviteValue2 = 0;
    int inviteValue3 = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// Asks for the state of the player's invitations, or reports one.
class GM_FriendInvite : public TypedMessage<packet_type::kFriendInvite> {
public:
    static constexpr int kAskState = 0;
    static constexpr int kFriendAdded = 1;
    static constexpr int kInvitationsSent = 2;
    static constexpr int kMessengerShare = 3;

    virtual void clearList();

    int mode = kAskState;
    int modeValue = 0;  ///< for `kInvitationsSent` the number invited, in the reply the number accepted
    std::vector<std::string> invitedIDs;  ///< `kInvitationsSent`: social-network ids

    // The reply to `kAskState`.
    int inviteValue1 = 0;
    int inviteValue2 = 0;
    int inviteValue3 = 0;  ///< friends invited so far
    int inviteValue4 = 0;
    int inviteValue5 = 0;
    int inviteValue6 = 0;
    std::vector<GameSetData> inviteSettings;
    bool inviteFlag = false;

private:
    void layoutFields(Wire& wire) override;
};
