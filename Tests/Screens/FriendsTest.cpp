#include "BuildSettings.h"
#include "Engine/Input/TextInput.h"
#include "Screens/Friends/InviteCounters.h"
#include "Screens/Friends/PopupFriend.h"
#include "Screens/Friends/PopupFriendInvite.h"
#include "Screens/Friends/PopupInvite.h"
#include "Screens/Settings/PopupGameSet.h"
#include "Server/Messages/FriendMessages.h"
#include "Tests/FrontEnd/MapTest.h"
#include "Tests/Support/Game/RunningJava.h"

namespace {

using enum GameDefine::ITEM_TYPE;
using invites::Counter;

class Friends : public MapTest {
protected:
    /// From a new visit to the map, which is when the game learns who can be sent a key.
    void openFriends() {
        openMap();
        tap("myfriend");
        play(2);
    }

    // The message and the button of a row share one index, so the row found by its text gives the
    // button to tap. The search has no end of its own: call it only when a row with these words is
    // on screen.
    void tapRow(const std::string& words) {
        std::size_t row = 0;
        while (text("message", row).find(words) == std::string::npos)
            ++row;
        tap("item_buy_btn", row);
    }
};

TEST_F(Friends, AKeySentByOneAccountReachesAnother) {
    // Both values are read before the second login, which makes another account the current one.
    const int receiver = store().getMyID();
    const std::string name = store().getMyName();
    const int sender = local.logInGame("Thistle");
    // One short of five, so that the single friend added below both raises the counter to 5 and
    // reaches tier 1.
    local.edit([](auto& player) { player.invitations.friendsAdded = 4; }, sender);
    local.fillStore();

    openFriends();
    tap("tab2");
    play();
    savePicture("friends_recommended");
    tapRow(name);
    play();
    EXPECT_FALSE(showsText(name));
    EXPECT_EQ(invites::count(Counter::FriendsAdded), 5);
    EXPECT_EQ(invites::tier(Counter::FriendsAdded), 1);
    tap("tab1");
    EXPECT_TRUE(showsText(name));
    tap("close");
    EXPECT_FALSE(find<CountryMapScene>()->isLock());

    openFriends();
    const int before = local.served<GM_GiftList>();
    // The second tap must have no effect: one more request is served, and the receiver finds one
    // key in the mailbox.
    tapRow(name);
    tapRow(name);
    local.settle();
    savePicture("friends");
    EXPECT_EQ(local.served<GM_GiftList>(), before + 1);
    const auto mailbox = local.player(receiver).mailbox;
    ASSERT_EQ(mailbox.size(), 1U);
    EXPECT_EQ(mailbox[0].item.type, ItemKey);
    EXPECT_EQ(mailbox[0].sender, "Thistle");
}

TEST_F(Friends, FreshRecommendationsAreAskedForAgainOnlyBelowThree) {
    openFriends();
    // Three recommendations left ask for nothing, two lead to one new search.
    for (const auto& [kept, requests] : {std::pair{3, 0}, {2, 1}}) {
        tap("close");
        // Both caches get the same reload time in both turns, so the number of entries kept is
        // what makes the difference.
        store().myFriendCache.setReloadByTime(600);
        store().randomFriendCache.setReloadByTime(600);
        store().randomFriendCache.datas.resize(kept);
        const int before = local.served<GM_SearchPlayer>();
        openFriends();
        EXPECT_EQ(local.served<GM_SearchPlayer>() - before, requests) << kept;
    }
}

TEST_F(Friends, InvitationsAndSharesAreCounted) {
    support::RunningJava java{*this};
    openFriends();
    // The space, the ampersand and the hash would break or cut short the address if they were not
    // escaped. They must arrive as %20, %26 and %23.
    store().gameSetText = "Race me & win #1";
    tap("fd_line");
    EXPECT_EQ(java.waitForBrowser(),
              std::string(settings::kMessengerAddress) + "/R/msg/text/?Race%20me%20%26%20win%20%231");
    local.settle();
    EXPECT_EQ(invites::count(Counter::MessengerShares), 1);

    const int before = local.served<GM_FriendInvite>();
    // An invitation sent to nobody must not reach the server. The two reports together cause one
    // request, and the counter rises by the two friends of the second.
    java.reportInvitation({});
    java.reportInvitation({"71", "72"});
    play(2);
    EXPECT_EQ(local.served<GM_FriendInvite>(), before + 1);
    EXPECT_TRUE(showsText("Successfully invited 2 friends!"));
    EXPECT_EQ(invites::count(Counter::SocialNetwork), 2);

    // The message box is still open, so taps on what lies behind it must not send a key. The three
    // friends are still there until "yes" closes the box; then the same button brings them down to
    // two.
    for (const char* behind : {"item_buy_btn", "close"})
        tap(behind);
    EXPECT_EQ(store().canSendKeyFriendIDs.size(), 3U);
    tap("yes");
    tap("item_buy_btn");
    EXPECT_EQ(store().canSendKeyFriendIDs.size(), 2U);
    tap("fd_fb");
    EXPECT_TRUE(logged("Invitation (not sent): Quillfen"));
}

TEST_F(Friends, AnInvitationCodeIsAcceptedOnce) {
    openMap();
    tap("setting");
    tap("invite");
    const std::string own = PopupInvite::getMyInviteCodeString();
    tap("mycode");
    // The player's own code can be tapped but not edited, so the inserted letter must not appear.
    engine::textInput::insert("X");
    EXPECT_FALSE(showsText(own + "X"));

    // The order matters: the last answer comes about only because the code before it was accepted.
    const std::pair<std::string, GameDefine::InfoType> attempts[] = {
        {"NOBODY", GameDefine::InfoInviteUnknownCode},
        {own, GameDefine::InfoInviteOwnCode},
        {"QF1", GameDefine::InfoInviteAccepted},
        {"QF2", GameDefine::InfoInviteAlreadyEntered}};
    for (const auto& [code, answer] : attempts) {
        tap("invitation_code");
        // Typing goes to the cursor, so the old code is deleted from its end until the field is
        // empty. The assertion ends the test if a Backspace is not taken, where the loop would
        // otherwise run on.
        engine::textInput::press(engine::EditKey::End);
        while (!find<PopupInvite>()->setInviteCode().empty())
            ASSERT_TRUE(engine::textInput::press(engine::EditKey::Backspace));
        engine::textInput::insert(code);
        savePicture("invitation_code");
        tap("yes");
        play(2);
        EXPECT_TRUE(showsText(GameDefine::getInfoStr(answer))) << code;
        tap("mycode");  // behind the box
        EXPECT_FALSE(engine::textInput::isActive());
        tap("yes");
    }
    // Of the four attempts, just the accepted one has put a mail in the box.
    EXPECT_EQ(local.player().mailbox.size(), 1U);

    tap("no");
    EXPECT_FALSE(find<PopupInvite>());
    tap("close");
    EXPECT_FALSE(find<PopupGameSet>());
}

TEST_F(Friends, EachRewardTabShowsItsOwnProgressAndStamps) {
    // A stamp is a child of its slot with the tag 999 + slot, so 1000 in slot 1 and 1005 in slot
    // 6. Slots without one add nothing.
    const auto stamps = [] {
        int count = 0;
        for (int slot = 1; slot <= 6; ++slot)
            count += part("girf_" + std::to_string(slot))->getChildByTag(999 + slot) ? 1 : 0;
        return count;
    };
    give([](auto& player) {
        player.invitations.friendsAdded = 15;
        player.invitations.shares = 100;
    });
    CountryMapScene* map = openMap();
    tap("gf");
    play();
    savePicture("invitation_rewards");

    // The tabs are visited from six stamps to none and then to two, so stamps left over from the
    // previous tab would be counted and noticed. The 15 added friends appear as 15/20 with two
    // stamps, while the 100 shares finish their tab.
    const struct {
        const char *tab, *progress;
        int stamps;
    } cases[] = {{"tab2", "Finish", 6}, {"tab3", "0/5", 0}, {"tab1", "15/20", 2}};
    for (const auto& expected : cases) {
        tap(expected.tab);
        EXPECT_TRUE(showsText(expected.progress)) << text("txt_1");
        EXPECT_EQ(stamps(), expected.stamps) << expected.tab;
    }
    tap("close");
    EXPECT_FALSE(map->isLock());
}

TEST_F(Friends, RewardRowsThatMakeNoSenseAreLeftBlank) {
    // The first three rows get a part and a prop with an unknown number and an unknown type. The
    // popup must open all the same and leave those slots without a picture, which would be a child
    // tagged with the slot's number.
    auto& rewards = store().inviteList;
    rewards.resize(9, rewards.front());
    rewards[0].type = ItemHead;
    rewards[1].type = ItemTool;
    rewards[2].type = 99;
    rewards[0].info_value = rewards[1].info_value = 999;
    PopupFriendInvite::create(show(engine::make<engine::Layer>()), nullptr);
    play();
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(part("girf_" + std::to_string(slot))->getChildByTag(slot));

    // An unknown part gives an empty text, whereas a known prop gives its name and amount.
    EXPECT_EQ(PopupFriendInvite::getGetText(ItemHead, 999, 1), "");
    const std::string name = store().getSpecialInfo(12)->getName(GameDefine::OnUseLanguage);
    EXPECT_EQ(PopupFriendInvite::getGetText(ItemTool, 12, 3), name + " x3");
}

}  // namespace
