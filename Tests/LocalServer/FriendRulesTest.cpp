/*
 * Checks what befriending, gift keys, mail and invitations do to the saved players. Requests go
 * out as the player who logged in last, while `saved` goes on reading Pip, so a test can act as
 * Clover and look at what reached Pip. Time is moved with `pass`, which lets daily limits and mail
 * expiry be tested without waiting.
 */
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

constexpr int kPip = support::TestServer::kFirstPlayer;

class FriendRules : public RulesFixture {
protected:
    // The reply carries the friend's data just when the server accepts the id.
    bool befriend(std::int64_t id) {
        return ask<GM_AddFriend>([&](auto& request) { request.friendID = id; }).friendData.has_value();
    }

    void sendKey(int id) {
        ask<GM_GiftList>(
            [&](auto& request) { request.mode = GM_GiftList::kSendKey, request.friendUID = id; });
    }

    // Gives 0 for an accepted code, 1 for an unknown one, 2 when this player has already used one
    // and 3 for the player's own.
    int enterCode(const std::string& code) {
        return ask<GM_Invite>([&](auto& request) { request.inviteCode = code; }).inviteResult;
    }

    int invite(int mode, const std::vector<std::string>& ids = {}) {
        return ask<GM_FriendInvite>([&](auto& request) { request.mode = mode, request.invitedIDs = ids; })
            .modeValue;
    }
};

TEST_F(FriendRules, AKeyReachesAnotherAccountOnceADay) {
    server.logInGame("Clover");
    sendKey(kPip);
    EXPECT_TRUE(saved().mailbox.empty()) << "not a friend yet";

    EXPECT_EQ(ask<GM_SearchPlayer>().friends.at(0).nickname, "Pip");
    EXPECT_TRUE(befriend(kPip));
    sendKey(kPip);
    // The second key on the same day must add no second mail.
    sendKey(kPip);
    ASSERT_EQ(saved().mailbox.size(), 1U);
    EXPECT_EQ(saved().mailbox[0].sender, "Clover");
    EXPECT_EQ(saved().mailbox[0].item.type, ItemKey);
    // The list names friends who can still be sent a key: Pip is missing today and back after a
    // day.
    EXPECT_EQ(std::ranges::count(ask<GM_GiftList>().friendIDs, kPip), 0);
    pass(kDay);
    EXPECT_EQ(std::ranges::count(ask<GM_GiftList>().friendIDs, kPip), 1);
}

TEST_F(FriendRules, ComputerFriendsReturnKeysAndMailPaysOnce) {
    const auto friends =
        ask<GM_SearchPlayer>([](auto& request) { request.mode = GM_SearchPlayer::kMyFriends; }).friends;
    sendKey(friends.at(0).uid);
    server.edit([](Player& player) {
        player.post({.item = {ItemStars, 0, 50}});
        player.post({.item = {ItemHead, 5, 1}});
        player.post({.item = {ItemTool, 12, 2}});
    });

    // Tries to be paid too often: an id that was not listed, each listed one twice, and the whole
    // request sent twice. The totals below allow one payment for each mail: 5 + 1 keys and 1000 +
    // 50 stars.
    std::vector<std::int64_t> ids{12345};
    for (const MailData& mail : listMail())
        ids.insert(ids.end(), 2, mail.mailID);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply = ask<GM_MailSystem>([&](auto& request) {
            request.mode = GM_MailSystem::kTakeMails;
            request.mailIDs = ids;
        });
        EXPECT_EQ(reply.mailIDs, ids);
    }
    const Player player = saved();
    EXPECT_EQ(player.keys, 6);
    EXPECT_EQ(player.stars, 1050);
    EXPECT_EQ(player.parts[ItemHead].at(5), 1);
    EXPECT_EQ(player.props.at(12), 2);
    EXPECT_TRUE(player.mailbox.empty());
}

TEST_F(FriendRules, AnInvitationCodeIsAcceptedOnceAndRewardsBoth) {
    const std::string code = ask<GM_InitData>().playerData.extraText;
    EXPECT_EQ(enterCode(code), 3);

    const int clover = server.logInGame("Clover");
    const auto mails = server.player(clover).mailbox.size();
    EXPECT_EQ(enterCode("nonsense"), 1);
    // A space before the code, as pasting may leave, does no harm.
    EXPECT_EQ(enterCode(" " + code), 0);
    EXPECT_EQ(enterCode(code), 2);
    EXPECT_EQ(server.player(clover).mailbox.size(), mails + 1);
    EXPECT_EQ(saved().mailbox.size(), 1U);
}

TEST_F(FriendRules, InvitationTiersPayOnceAndTheirMailKeepsForAWeek) {
    // Refused are the player's own id, one that nobody has, and 2^32 + 20, which cut to 32 bits
    // would pass for the good id 20.
    for (const std::int64_t id : {std::int64_t{kPip}, std::int64_t{500}, (std::int64_t{1} << 32) + 20})
        EXPECT_FALSE(befriend(id));
    // Befriending 24 again succeeds but must not count twice: `inviteValue1` is 5 below, not 6.
    for (const int id : {20, 21, 22, 23, 24, 24})
        EXPECT_TRUE(befriend(id));
    // The answer counts invitations that are new: a and b here, then just c, which makes the 3 in
    // `inviteValue3`.
    EXPECT_EQ(invite(GM_FriendInvite::kInvitationsSent, {"a", "b", "a"}), 2);
    EXPECT_EQ(invite(GM_FriendInvite::kInvitationsSent, {"b", "c"}), 1);
    EXPECT_EQ(invite(GM_FriendInvite::kMessengerShare), 1);
    EXPECT_EQ(invite(GM_FriendInvite::kMessengerShare), 0);

    const auto state = ask<GM_FriendInvite>();
    EXPECT_EQ((std::array{state.inviteValue1, state.inviteValue2, state.inviteValue3, state.inviteValue4,
                          state.inviteValue5, state.inviteValue6}),
              (std::array{5, 1, 3, 0, 1, 0}));
    ASSERT_EQ(listMail().size(), 1U);
    EXPECT_EQ(listMail()[0].itemCount, state.inviteSettings.at(0).info_value2);
    // Seven days to the second are enough for the mail to expire.
    pass(7 * kDay);
    EXPECT_TRUE(listMail().empty());
}

}  // namespace
}  // namespace localserver
