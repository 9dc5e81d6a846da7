/*
 * Covers buying in two settings. Shop runs purchases against a local server: openWith gives the
 * player P-coins and opens the shop from the top bar, a tap on a pack starts the purchase, and the
 * shop stays locked until the server's reply or a store result, passed to the static Bill_cb,
 * releases it. Offers does without that server and checks the smaller pop-ups: missing money or
 * keys, the sale, the key shop and the message about a bought item. Most of these report through
 * dialogs that write to lists, so the order of the answers is checked too.
 */
#include "Engine/App/MessageBox.h"
#include "Engine/Base/Log.h"
#include "Platform/Billing/CrossBilling.h"
#include "Screens/Shop/GameShopHandleManager.h"
#include "Screens/Shop/PopupBuyDone.h"
#include "Screens/Shop/PopupGameSale.h"
#include "Screens/Shop/PopupKeyShop.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Shop/PopupShop2.h"
#include "Server/Messages/ItemMessages.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Tests/Support/Game/RunningJava.h"

namespace {

using Selections = std::vector<int>;

class Shop : public support::OnlineTest {
protected:
    // The P-coins are given before the menu is made, so its top bar starts with them. The button
    // decides the page: buy1 opens the P-coin packs, buy2 the star packs.
    void openWith(int pCoins, const std::string& button) {
        give([&](auto& player) { player.pcoins = pCoins; });
        menu = show(engine::make<TestMenu>());
        tap(button);
        play();
    }

    void confirmPurchase() {
        waitFor<PopupConfirm>();
        tap("yes");
    }

    support::RunningJava java{*this};
    TestMenu* menu = nullptr;
};

TEST_F(Shop, AStarPackCostsExactlyItsPrice) {
    openWith(10, "buy2");
    savePicture("shop_stars");
    // The player holds exactly the price, the smallest balance that can pay, and must end at 0.
    EXPECT_EQ(text("item2/money_num"), "10");
    const int promised = std::stoi(text("item2/item_money"));
    tap("item2/item_buy_btn_p");
    tap("close");  // busy
    waitFor<PopupConfirm>();
    play();
    savePicture("shop_bought");
    tap("yes");
    EXPECT_EQ(text("pmoney"), "0");
    // The player starts with 1200 stars, to which the amount shown on the pack is added.
    EXPECT_EQ(text("gamemoney"), std::to_string(1200 + promised));
    expectBalancesMatch();

    tap("close");
    EXPECT_FALSE(find<PopupShop2>());
    EXPECT_FALSE(menu->isLock());
}

TEST_F(Shop, ShortOfPCoinsAStarPackLeadsThroughASecondShopAndThenSucceeds) {
    // 4 P-coins are one short of the first pack's 5, so the tap leads to the offer of a second
    // shop.
    openWith(4, "buy2");
    tap("item1/item_buy_btn_p");
    waitFor<PopupNoMoney>();
    play();
    savePicture("shop_no_money");
    tap("yes");
    tap("item1/item_buy_btn");
    // Waits for the credit itself, as the balance read further down must already include it.
    waitUntil([] { return player().pmoney > 4; });
    tap("yes");
    tap("close");
    EXPECT_FALSE(find<PopupNoMoney>());
    const int pCoins = player().pmoney;
    EXPECT_EQ(text("pmoney"), std::to_string(pCoins));

    tap("item1/item_buy_btn_p");
    confirmPurchase();
    EXPECT_EQ(player().pmoney, pCoins - 5);
    // Starting from 1200 stars, this means that the pack brought at least 300.
    EXPECT_GE(player().cookie, 1500);

    // The first shop hears the store again.
    tap("baseframe/buy1");
    tap("item2/item_buy_btn");
    confirmPurchase();
    expectBalancesMatch();
}

TEST_F(Shop, APackIsPaidAsItsRowSaysOnWhicheverPageTheShopOpened) {
    openWith(80, "buy1");
    savePicture("shop_pcoins");
    EXPECT_EQ(text("item5/money_num"), "19.99");
    tap("baseframe/buy2");
    // The star page must not show the button for real money, although the shop opened on the page
    // that has it. The pack then costs 5 P-coins: 80 - 5 = 75.
    EXPECT_FALSE(shows("item_buy_btn"));
    tap("item1/item_buy_btn_p");
    confirmPurchase();
    EXPECT_EQ(player().pmoney, 75);
    expectBalancesMatch();
}

TEST_F(Shop, TheCommonBonusGivesWayToThoseOfThePacksAfterTheFirstPurchase) {
    openWith(0, "buy2");
    // Both values are set before the page is changed, so that its rows can show them. The third
    // pack holds 120 P-coins: 100% more makes 240, and its own 5% makes 126. The first pack has no
    // entry in the map and gets 0%.
    player().shopBonus = 100;
    player().pcoinBonusMap = {{3, 5}};
    tap("baseframe/buy1");
    EXPECT_EQ(text("item3/name") + " " + text("item3/item_money"), "BONUS+100% 240");

    local.onReply<GM_Store>([](GM_Store& reply) { reply.storeFlag = true; });
    tap("item1/item_buy_btn");
    waitFor<PopupConfirm>();
    EXPECT_TRUE(showsText(GameDefine::getInfoStr(GameDefine::InfoBonusNotice)));
    tap("yes");
    tap("no");
    EXPECT_FALSE(find<PopupShop2>()->isLock());
    EXPECT_EQ(text("item3/name") + " " + text("item3/item_money"), "BONUS+5% 126");
    EXPECT_EQ(text("item1/name") + " " + text("item1/item_money"), "BONUS+0% 20");
}

TEST_F(Shop, ARefusedPurchaseLeavesItUsable) {
    openWith(0, "buy2");
    player().pmoney = 50;  // which the server knows better
    tap("item1/item_buy_btn_p");
    // The client believes it can pay, so the request goes out, and the server, which holds 0
    // P-coins, refuses it. The shop has to unlock after a refusal too, and no stars may be added.
    waitUntil([] { return !find<PopupShop2>()->isLock(); });
    const std::string refusal = GameDefine::getInfoStr(GameDefine::InfoPurchaseFailed);
    EXPECT_EQ(engine::takeMessageBoxes(), (std::vector<engine::MessageBox>{{refusal, refusal}}));
    EXPECT_EQ(player().cookie, 1200);
}

TEST_F(Shop, APurchaseThatOutlastsItIsStillCreditedAndItsTransactionIsNotLogged) {
    openWith(0, "buy1");
    tap("close");
    // Declared before the sink, which writes to it by reference: locals are destroyed in reverse
    // order, so the string outlives the sink.
    std::string log;
    const engine::LogSink sink([&](engine::LogLevel, const std::string& line) { log += line; });
    // No shop is open any more, so the credit must not depend on the pop-up in which the purchase
    // began.
    PopupShop2::Bill_cb(CrossBilling::kCompleted, "quillfen.pcoins.120", "secret-4711", "");
    waitUntil([] { return player().pmoney >= 120; });
    EXPECT_EQ(text("pmoney"), std::to_string(player().pmoney));
    expectBalancesMatch();
    EXPECT_EQ(log.find("secret-4711"), std::string::npos);
}

TEST_F(Shop, OnlyAKnownResultOfTheStoreEndsTheWait) {
    openWith(0, "buy1");
    auto* shop = find<PopupShop2>();
    // Each round locks the shop with a tap, sends the unknown code 3, which must leave it locked,
    // and then a known one. A completed purchase releases it even when the product is not among
    // the packs, and no round sends the server a request.
    for (const int code : {CrossBilling::kFailed, CrossBilling::kRestored, CrossBilling::kCompleted}) {
        CrossBilling::shared()->setCallback({});  // the store stays silent
        tap("item1/item_buy_btn");
        PopupShop2::Bill_cb(3, "quillfen.pcoins.20", "1", "");
        EXPECT_TRUE(shop->isLock());
        PopupShop2::Bill_cb(code, code == CrossBilling::kCompleted ? "no.pack" : "quillfen.pcoins.20", "1",
                            "");
        EXPECT_FALSE(shop->isLock());
        play();
    }
    EXPECT_EQ(local.served<GM_Store>(), 0);
}

class Offers : public support::GameTest {
protected:
    // The list is captured by reference, so it must outlive the dialog.
    PopupSelectDlg* recordTo(Selections& list) {
        return PopupSelectDlg::create(menu, [&list](void*, int selection) { list.push_back(selection); });
    }

    TestMenu* menu = show(engine::make<TestMenu>());
    Selections selections;
};

TEST_F(Offers, TheMoneyCheckOffersTheShopPageOfWhatIsMissing) {
    // Exactly the balance is enough, 1200 for type 3 and 80 for type 4; one more opens the page
    // that sells what is missing. Type 7 counts as missing even for an amount of 0.
    const struct {
        int type, amount;
        const char* page;
    } cases[] = {
        {3, 1200, nullptr}, {4, 80, nullptr}, {3, 1201, "star_icon"}, {4, 81, "p_icon"}, {7, 0, "p_icon"}};
    std::string answers;
    for (const auto& [type, amount, page] : cases) {
        // Kept in a variable because two pop-ups in turn are given the same dialog.
        const zqLib::ZQPtr<PopupConfirmDlg> answered = PopupConfirmDlg::create(
            menu, [&](void*) { answers += 'y'; }, [&](void*) { answers += 'n'; });
        ASSERT_EQ(PopupNoMoney::isEnoughMoneyAndCreate(menu, answered, type, amount) != nullptr,
                  page != nullptr);
        if (!page) continue;
        tap("yes");
        EXPECT_TRUE(shows(page)) << type;
        tap("close");
        PopupNoMoney::create(type, menu, answered);
        tap("no");
    }
    // Three rows are short, and each answers y by way of the shop and n by declining.
    EXPECT_EQ(answers, "ynynyn");

    EXPECT_FALSE(PopupNoKey::isEnoughKeyAndCreate(menu, nullptr, 1));
    player().actValue = 0;
    EXPECT_TRUE(PopupNoKey::isEnoughKeyAndCreate(menu, nullptr, 1));
    store().playerData = nullptr;
    // Without player data even a price of 0 counts as too much, and the check has to return
    // instead of reading through null.
    EXPECT_FALSE(PopupNoMoney::isEnoughMoney(3, 0));
}

TEST_F(Offers, TheSaleReportsThePieceOnlyWhenItCanBePaid) {
    player().pmoney = 2;
    // The price is 3 and the player has 2. Neither declining nor visiting the shop may report the
    // piece, and having the money afterwards is not enough: it takes another tap.
    PopupGameSale::create(menu, recordTo(selections), 18, 4, 3);
    play();
    savePicture("sale");
    EXPECT_EQ(text("money_num"), "3");
    tap("item_buy_btn_p");
    tap("no");
    tap("item_buy_btn_p");
    tap("yes");
    player().pmoney = 3;
    tap("close");  // of the shop
    EXPECT_TRUE(selections.empty());
    tap("item_buy_btn_p");

    player().pmoney = 0;
    // A free piece hides the parts that show a price and can be taken with no P-coins at all.
    PopupGameSale::create(menu, recordTo(selections), 19, 4, 0);
    play();
    savePicture("sale_free");
    for (const char* priced : {"money_type_icon", "money_num", "btn_name"})
        EXPECT_FALSE(shows(priced)) << priced;
    tap("item_buy_btn_p");
    PopupGameSale::create(menu, recordTo(selections), 21, 4, 2);
    tap("close");
    // 18 was paid for and 19 was free; closing the last sale reports 0 instead of its 21.
    EXPECT_EQ(selections, (Selections{18, 19, 0}));
    EXPECT_FALSE(find<PopupGameSale>());
}

TEST_F(Offers, TheKeyShopWaitsForTheReplyAndOpensAgain) {
    Selections ends;
    auto* keyShop = engine::make<PopupKeyShop>();
    keyShop->beginSelectDlg = recordTo(selections);
    keyShop->endSelectDlg = recordTo(ends);
    keyShop->loading = PopupLoading::create(menu);
    menu->addChildTopAndHideConver(keyShop);
    EXPECT_FALSE(shows("item_buy_btn"));

    // Adding the shop to the menu does not open it. The second time the order is reversed, open
    // first and then add, and it has to work as well.
    keyShop->open();
    play();
    savePicture("key_shop");
    EXPECT_EQ(text("money_num") + text("number_pos"), "10X5");
    tap("close");
    keyShop->open();
    menu->addChildTopAndHideConver(keyShop);
    tap("item_buy_btn");
    tap("item_buy_btn");  // busy
    // Closing has reported 1 to both dialogs. Buying reports 0 to the first at the tap and to the
    // second when the reply is in, and the tap while busy adds nothing.
    EXPECT_EQ(selections, (Selections{1, 0}));
    EXPECT_EQ(ends, Selections{1});
    keyShop->rec_updateKey(8);
    EXPECT_EQ(ends, (Selections{1, 0}));
    EXPECT_FALSE(shows("item_buy_btn"));
}

TEST_F(Offers, TheMessageAboutABoughtItemClosesOnceAtAnyTouch) {
    int closed = 0;
    // A negative number of days hides day_num. The tap goes to the item's name, which must close
    // the message like any other spot.
    for (const int days : {-1, 7}) {
        PopupBuyDone::create("Lightning", days, menu,
                             PopupMessageDlg::create(menu, [&](void*) { ++closed; }));
        play();
        savePicture("buy_done");
        EXPECT_EQ(shows("day_num"), days >= 0);
        tap("obj_name");
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(Offers, TheManagerTellsEachOfItsListenersOnce) {
    struct Counter : GameShopHandleDelegate {
        void rec_BuyItem(const GM_Store*) override { ++replies; }
        int replies = 0;
    } kept, removed;
    GameShopHandleManager manager, other;
    // kept is added twice and must still be told once, and the null pointer has to be passed over.
    for (Counter* listener : {&kept, &removed, &kept, static_cast<Counter*>(nullptr)})
        manager.addGameShopDelegate(listener);
    manager.removeGameShopDelegate(&removed);
    manager.setEnableManager(true);
    // Disabling a manager that was not enabled must not take away the place of the one that was.
    other.setEnableManager(false);

    const GM_Store reply;
    ItemServerClass::singleton()->getDelegate()->rec_BuyItem(&reply);
    EXPECT_EQ(kept.replies, 1);
    EXPECT_EQ(removed.replies, 0);
}

}  // namespace
