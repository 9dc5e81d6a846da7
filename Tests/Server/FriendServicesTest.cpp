/*
 * Runs the friend, invitation and mail services against a peer that plays the server. A test sends
 * through a service, takes the request from the peer, fills that same message in as the answer and
 * replies with it. The service then picks a callback on the mocked screen by the message's type
 * and mode. Requests wait in the order they were sent, so several of one type can be told apart by
 * that order alone.
 */
#include "Server/Messages/FriendMessages.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/Friend_Invite.h"
#include "Server/Services/InviteServerHandle.h"
#include "Server/Services/MailServerClass.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

struct Screen : FriendServerHandleDelegate,
                Friend_InviteHandleDlg,
                InviteServerHandleDlg,
                MailServerHandleDlg {
    MOCK_METHOD(void, rec_getMyFriendsList, (const std::vector<FriendBaseData>&, const std::vector<int>&),
                (override));
    MOCK_METHOD(void, rec_searchPlayerByNickname, (const std::string&, const std::vector<FriendBaseData>&),
                (override));
    MOCK_METHOD(void, rec_searchPlayerByRand, (const std::vector<FriendBaseData>&), (override));
    MOCK_METHOD(void, rec_sendGift, (int, std::int16_t), (override));
    MOCK_METHOD(void, rec_addFriend, (const FriendBaseData*), (override));
    MOCK_METHOD(void, rec_GiftList, (std::int8_t, const std::vector<int>&, int), (override));
    MOCK_METHOD(void, rec_Friend_Invite,
                (int, int, const std::vector<GameSetData>&, int, int, int, int, int, int, bool), (override));
    MOCK_METHOD(void, rec_InviteContent, (const std::string&, int, int, int, int), (override));
    MOCK_METHOD(void, rec_GetMailList, (const std::vector<MailData>&), (override));
    MOCK_METHOD(void, rec_DeleteMailByID, (const std::vector<std::int64_t>&), (override));
};

class FriendServices : public ServiceFixture {
protected:
    // The strict mock fails a test on a callback without an expectation, so a reply that reaches
    // the wrong one is noticed.
    StrictMock<Screen> screen;
};

TEST_F(FriendServices, RouteASearchByItsMode) {
    auto* friends = FriendServerClass::singleton();
    friends->setDelegate(&screen);
    friends->send_getMyFriendsList();
    friends->send_searchPlayerByRand();
    friends->send_searchPlayerByNickname("Mo");

    // The three searches share one message type, so they are taken in sending order: own friends
    // first, then the random search, then the nickname.
    const auto mine = takeRequest<GM_SearchPlayer>();
    mine->friends.resize(2);
    mine->giftSentIDs = {5};
    EXPECT_CALL(screen, rec_getMyFriendsList(SizeIs(2), ElementsAre(5)));
    peer.reply(*mine);
    EXPECT_CALL(screen, rec_searchPlayerByRand);
    peer.reply(*takeRequest<GM_SearchPlayer>());
    EXPECT_CALL(screen, rec_searchPlayerByNickname("Mo", _));
    peer.reply(*takeRequest<GM_SearchPlayer>());
    // No search uses mode 3. The expectations above are used up by now, so a callback for this
    // reply would fail the test.
    mine->mode = 3;
    peer.reply(*mine);
}

TEST_F(FriendServices, AddFriendsAndSendGifts) {
    auto* friends = FriendServerClass::singleton();
    friends->setDelegate(&screen);
    friends->send_addFriend(3, 12);
    friends->send_sendGift(12, 4);
    friends->send_GiftList(GM_GiftList::kSendKey, 12);

    const auto added = takeRequest<GM_AddFriend>();
    // The message has an accountType of its own that hides the one in its header. The 3 must land
    // in the message's field and leave the header's at 0, hence the qualified name.
    EXPECT_EQ(std::tuple(added->accountType, added->GameDataHeader::accountType, added->friendID),
              std::tuple(3, 0, 12));
    // The friend's row is optional in the reply, so emplace() has to create it before its uid can
    // be set.
    added->friendData.emplace().uid = 12;
    EXPECT_CALL(screen, rec_addFriend(Field(&FriendBaseData::uid, 12)));
    peer.reply(*added);
    EXPECT_CALL(screen, rec_sendGift(12, 4));
    peer.reply(*takeRequest<GM_SendGift>());
    // In this mode the reply holds one number and no list, so the callback gets an empty list and
    // the 12 that was sent.
    EXPECT_CALL(screen, rec_GiftList(1, IsEmpty(), 12));
    peer.reply(*takeRequest<GM_GiftList>());
}

TEST_F(FriendServices, HandleInvitations) {
    Friend_Invite::singleton()->setDelegate(&screen);
    Friend_Invite::singleton()->send_Friend_Invite(GM_FriendInvite::kInvitationsSent, 2, {"a", "b"});
    const auto invited = takeRequest<GM_FriendInvite>();
    EXPECT_THAT(invited->invitedIDs, ElementsAre("a", "b"));
    // The answer is switched to another mode than the request had, which shows that the reply's
    // mode decides what is reported.
    invited->mode = GM_FriendInvite::kAskState;
    invited->inviteValue3 = 8;
    invited->inviteFlag = true;
    // Of the six numbers after the list, inviteValue3 is the third, so 8 stands there. The two
    // invited names have no place in this callback.
    EXPECT_CALL(screen, rec_Friend_Invite(0, 0, IsEmpty(), 0, 0, 8, 0, 0, 0, true));
    peer.reply(*invited);

    InviteServerHandle::singleton()->setDelegate(&screen);
    InviteServerHandle::singleton()->send_InviteSet("QF12");
    const auto code = takeRequest<GM_Invite>();
    code->inviteResult = 2;
    EXPECT_CALL(screen, rec_InviteContent("QF12", 0, 2, 0, 0));
    peer.reply(*code);
}

TEST_F(FriendServices, ListAndTakeMail) {
    auto* mail = MailServerClass::singleton();
    mail->setDelegate(&screen);
    mail->send_GetMailList();
    // The 64-bit id 1 << 40 would become 0 if any step cut it down to 32 bits.
    mail->send_DeleteMailByID({1LL << 40});
    const auto list = takeRequest<GM_MailSystem>();
    list->mails.resize(3);
    EXPECT_CALL(screen, rec_GetMailList(SizeIs(3)));
    peer.reply(*list);
    EXPECT_CALL(screen, rec_DeleteMailByID(ElementsAre(1LL << 40)));
    peer.reply(*takeRequest<GM_MailSystem>());
}

}  // namespace
