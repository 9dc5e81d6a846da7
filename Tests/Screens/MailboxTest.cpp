/*
 * Plays the mailbox popup over a test menu, from the list of mails to the rewards they pay. Mails
 * are posted to the player on the server before the popup opens, and the popup then fetches them.
 * The tests take mails one by one or together and check that the rewards reach the player once.
 * Holding back the server's replies shows how the popup waits for its list and for the end of a
 * payment.
 */
#include "Engine/Scene/Stage.h"
#include "Screens/Mail/PopupMail.h"
#include "Server/Messages/FriendMessages.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Toolkit/Popups/PopupLoading.h"

namespace {

using enum GameDefine::ITEM_TYPE;

class Mailbox : public support::OnlineTest {
protected:
    // The mails are posted first, because the popup asks for its list on opening. The wait gives
    // the reply time to arrive and fill the rows.
    void openWith(const std::vector<localserver::Mail>& mails) {
        give([&](auto& player) {
            for (const auto& mail : mails)
                player.post(mail);
        });
        menu->addChildTopAndHideConver(PopupMail::create(menu, menu, MailServerClass::singleton()));
        play(2);
    }

    /// The button of the row whose message holds these words.
    static engine::Point buttonOf(const std::string& words) {
        // Ends at the first row that contains the words. A test must therefore ask for words that
        // are on screen, and that no earlier row contains too.
        for (std::size_t row = 0;; ++row) {
            if (text("message", row).find(words) != std::string::npos)
                return support::middleOf(*part("item_buy_btn", row));
        }
    }

    TestMenu* menu = show(engine::make<TestMenu>());
};

TEST_F(Mailbox, ReceiveAllPaysEachMailOnce) {
    std::vector<std::int64_t> taken;
    // Collects the numbers of the mails named in the replies, in the order in which they arrive.
    local.onReply<GM_MailSystem>(
        [&](GM_MailSystem& reply) { taken.insert(taken.end(), reply.mailIDs.begin(), reply.mailIDs.end()); });
    openWith({{.item = {ItemStars, 0, 300}},
              {.item = {ItemKey, 0, 1}, .sender = "Bramble", .senderID = 4},
              {.item = {ItemPCoins, 0, 10}},
              {.item = {ItemTool, 12, 2}},
              {.item = {ItemBody, 16, 1}},
              {.item = {ItemKey, 0, 1}, .sender = "Fern", .senderID = 9}});
    savePicture("mailbox");
    EXPECT_TRUE(menu->isLock());
    EXPECT_TRUE(showsText("You Got 300 Star"));
    // Set by hand so that a change can be seen: the body part among the mails must set it back to
    // false, or the garage would go on using its old list.
    store().isMyDressLoaded = true;
    const int props = player().ToolData[12];

    tap("btn_recieve_all");
    // The second tap finds nothing left to take. The totals stay at one payment, such as 1200 +
    // 300 = 1500 stars, and six mails are recorded as taken.
    tap("btn_recieve_all");
    EXPECT_EQ(player().cookie, 1500);
    EXPECT_EQ(player().actValue, 5);
    EXPECT_EQ(player().ToolData[12], props + 2);
    EXPECT_FALSE(store().isMyDressLoaded);
    EXPECT_FALSE(shows("item_buy_btn"));
    expectBalancesMatch();
    savePicture("mailbox_empty");
    EXPECT_EQ(taken.size(), 6U);
    EXPECT_TRUE(std::ranges::is_sorted(taken, std::greater()));
    EXPECT_TRUE(store().mailCache.datas.empty());

    tap("close");
    EXPECT_FALSE(find<PopupMail>());
    EXPECT_FALSE(menu->isLock());
}

TEST_F(Mailbox, AScrolledRowTakesItsOwnMailAndAFreedRowTakesNone) {
    std::vector<localserver::Mail> mails;
    // Each mail has its own amount, so the text finds a row and the balance tells which mail was
    // paid.
    for (int stars = 101; stars <= 112; ++stars)
        mails.push_back({.item = {ItemStars, 0, stars}});
    openWith(mails);
    // At the height of the button but beside it, so the row must not be taken and the stars stay
    // at 1200.
    tap(engine::Point(250, buttonOf("101").y));  // beside the button
    EXPECT_EQ(player().cookie, 1200);

    drag({250, 200}, {250, 940});
    play(2);
    tap(buttonOf("112"));
    play();
    // 1200 + 112: the mail now shown in the row was paid, not one that stood there before the
    // scroll.
    EXPECT_EQ(player().cookie, 1312);
    EXPECT_TRUE(showsText("111")) << "the list stays scrolled";

    // The place is remembered while the row still has a mail. After everything is received, a tap
    // there must pay nothing.
    const engine::Point last = buttonOf("111");
    tap("btn_recieve_all");
    const int stars = player().cookie;
    tap(last);
    EXPECT_EQ(player().cookie, stars);
    expectBalancesMatch();
}

TEST_F(Mailbox, ASlowAndShakyClickTakesAMail) {
    openWith({{.item = {ItemStars, 0, 50}}});
    const engine::Point button = buttonOf("50");
    touchDown(button);
    play(0.4);
    // A press of 0.4 and a shift of a few units still count as a click, not as a drag of the list.
    touchMove(button + engine::Point(2, 3));
    touchUp(button + engine::Point(2, 3));
    EXPECT_EQ(player().cookie, 1250);
}

TEST_F(Mailbox, ClosingWaitsForTheServer) {
    openWith({{.item = {ItemPCoins, 0, 10}}});
    local.hold();
    tap("item_buy_btn");
    // The coins are added at once, while the server's reply is still held. The popup may close
    // only after that reply has come.
    EXPECT_EQ(player().pmoney, 90);
    tap("close");
    play(2);
    EXPECT_TRUE(find<PopupMail>());

    local.hold(false);
    play(2);
    EXPECT_FALSE(find<PopupMail>());
    EXPECT_FALSE(menu->isLock());
    expectBalancesMatch();
}

TEST_F(Mailbox, WaitsForItsMailsBehindAnIndicatorInTheMiddleOfTheScreen) {
    // Done without openWith, since the replies have to be held between posting the mail and
    // opening the popup.
    give([](auto& player) { player.post({.item = {ItemPCoins, 0, 10}}); });
    local.hold();
    menu->addChildTopAndHideConver(PopupMail::create(menu, menu, MailServerClass::singleton()));
    play(1);
    savePicture("mailbox_waiting");
    auto* busy = find<PopupLoading>();
    ASSERT_TRUE(busy && busy->getIsShow());
    EXPECT_EQ(support::middleOf(*busy), engine::Stage::shared().size().center());

    local.hold(false);
    play(2);
    EXPECT_FALSE(busy->getIsShow());
    EXPECT_TRUE(showsText("10"));
}

TEST_F(Mailbox, AnUnknownRewardHasNoTextAndGivesNothing) {
    local.onReply<GM_MailSystem>([](GM_MailSystem& reply) {
        // Only the reply with the list of four mails is changed; replies to later requests pass
        // through as they are.
        if (reply.mails.size() != 4) return;
        reply.mails[1].itemType = 99;
        reply.mails[2].itemType = ItemHead;
        reply.mails[3].itemType = ItemTool;
    });
    openWith(std::vector<localserver::Mail>(4, {.item = {ItemStars, 999, 50}}));
    // The first mail is left as 50 stars and can be taken. The other three have an unknown type,
    // an unknown part and an unknown prop, so they must show no text, add nothing to the 1250
    // stars and leave no entry 999 among the props.
    tap(buttonOf("50"));
    play();
    EXPECT_FALSE(showsText("You Got"));
    tap("btn_recieve_all");
    EXPECT_EQ(player().cookie, 1250);
    EXPECT_FALSE(player().ToolData.contains(999));
}

}  // namespace
