/*
 * Lays out the bodies of the friend, gift, mail and invitation messages. Each layoutFields serves
 * both directions, so one order of wire calls defines what is written and what is read. isRequest
 * must be set before it runs, and a mode goes first where later fields depend on it.
 */
#include "Server/Messages/FriendMessages.h"

#include <algorithm>
#include <iterator>

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

namespace {

/// A list that a read adds to, where all others are replaced.
template <class T>
void growingList16(Wire& wire, std::vector<T>& items) {
    // When writing, this list stays empty and the move below adds nothing. When reading, it takes
    // the new entries, which then join the old ones: 3 held and 2 read make 5.
    std::vector<T> received;
    wire.list16(wire.isReading() ? received : items);
    std::ranges::move(received, std::back_inserter(items));
}

}  // namespace

void GM_FriendList::layoutFields(Wire& wire) {
    if (!isRequest) wire.list16(friends);
}

void GM_SearchPlayer::layoutFields(Wire& wire) {
    wire(mode);
    if (!isRequest) {
        growingList16(wire, friends);
        if (mode == kMyFriends) growingList16(wire, giftSentIDs);
    }
    if (mode == kByNickname) {
        wire(searchText);
        if (!isRequest && wire.hasRead()) engine::logInfo("searchString = %s", searchText.c_str());
    }
}

void GM_SendGift::layoutFields(Wire& wire) {
    wire(friendUID, giftUID);
}

void GM_AddFriend::layoutFields(Wire& wire) {
    wire(accountType, friendID);
    if (!isRequest) wire(friendData);
}

void GM_AddFriend::print() const {
    engine::logInfo("GM_AddFriend:%lld", static_cast<long long>(friendID));
}

void GM_GiftList::layoutFields(Wire& wire) {
    wire(mode);
    // A kListFriends request ends after the mode; only its reply has the list.
    if (mode == kSendKey)
        wire(friendUID);
    else if (mode == kListFriends && !isRequest)
        wire.list32(friendIDs);
}

void GM_MailSystem::layoutFields(Wire& wire) {
    wire(mode);
    if (mode == kListMails)
        wire.list32(mails);
    else if (mode == kTakeMails)
        wire.list32(mailIDs);
}

void GM_Invite::layoutFields(Wire& wire) {
    wire(inviteCode, inviteValue1, inviteResult, inviteValue2, inviteValue3);
}

void GM_FriendInvite::layoutFields(Wire& wire) {
    wire(mode);
    if (mode == kAskState && !isRequest) {
        // Clearing is for reading only, since on writing it would drop the settings about to be
        // sent.
        if (wire.isReading()) clearList();
        wire.list32(inviteSettings);
        wire(inviteValue1, inviteValue2, inviteValue3, inviteValue4, inviteValue5, inviteValue6);
        wire(inviteFlag);
    } else if (mode == kInvitationsSent) {
        wire(modeValue);
        wire.list32(invitedIDs);
    } else if (mode == kFriendAdded || mode == kMessengerShare) {
        wire(modeValue);
    }
}

void GM_FriendInvite::clearList() {
    inviteSettings.clear();
}
