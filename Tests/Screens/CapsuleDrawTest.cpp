/*
 * Plays the capsule draw popup by taps against the local server, from choosing an egg to the card
 * that shows the drawn part. The fixture opens the popup over one menu and gathers what the popup
 * reports in a single list. The tests then judge a draw by its traces: the menu's lock, the
 * looping sounds, the reports and the balances. Server replies are altered or held back to reach
 * repeated parts, failed draws and a popup removed in mid-draw.
 */
#include <tuple>
#include <utility>

#include "Platform/Social/CrossFacebook.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Garage/OwnedParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Shop/PopupShop2.h"
#include "Server/Messages/ItemMessages.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Tests/Support/SoundRecorder.h"

namespace {

using enum GameDefine::ITEM_TYPE;

// Tap positions on screen. The side eggs lie 205 to the left and right of the front one (320 - 115
// = 525 - 320).
constexpr engine::Point kLeftEgg{115, 370};
constexpr engine::Point kFrontEgg{320, 490};
constexpr engine::Point kRightEgg{525, 370};

class CapsuleDraw : public support::OnlineTest {
protected:
    // The price rates live in the data store, which outlasts a test when several run in one process.
    ~CapsuleDraw() override { std::tie(store().gachaPriceRate1, store().gachaPriceRate2) = rates_; }

    // Can be called again within a test: menu and popup are made once and reused, while the report
    // dialog is new on each call. The reports of later openings therefore join those of earlier
    // ones in the same list.
    void openDraw() {
        if (!menu) menu = show(engine::make<TestMenu>());
        if (!draw) draw = engine::make<PopupTurnEgg3>();
        draw->open(menu, menu,
                   PopupSelectDlg::create(menu, [this](void*, int report) { reports.push_back(report); }));
        play();
    }

    void waitForCard() {
        waitFor("ok");
        play(1.5);
    }

    // Read while the fixture is constructed, so before a test body can change the rates that the
    // destructor puts back.
    const std::pair<float, float> rates_{store().gachaPriceRate1, store().gachaPriceRate2};
    TestMenu* menu = nullptr;
    PopupTurnEgg3* draw = nullptr;
    std::vector<int> reports;
    support::SoundRecorder sounds;
};

TEST_F(CapsuleDraw, ADrawAddsItsPartAndAgainDrawsWithoutAsking) {
    openDraw();
    EXPECT_TRUE(menu->isLock());
    EXPECT_TRUE(store().isTurnEggOpen);
    savePicture("capsule");

    // The front egg is already the chosen one, so tapping it must not start a turn.
    tap(kFrontEgg);
    EXPECT_FALSE(draw->isMoveEgg());
    tap(kLeftEgg);
    play(0.3);
    savePicture("capsule_turning");
    play(1.2);
    EXPECT_EQ(draw->getSelectDressType(), ItemHead);
    // The first tap on the right undoes the turn to the left, and the second goes one egg further.
    // Head and body are thus reached from opposite sides of the starting egg.
    tap(kRightEgg);
    play(1.5);
    tap(kRightEgg);
    play(1.5);
    EXPECT_EQ(draw->getSelectDressType(), ItemBody);

    tap("general");
    tap("no");
    tap("general");
    EXPECT_TRUE(showsText("kart for 300"));
    tap("yes");
    play(0.4);
    savePicture("capsule_shaking");
    // A tap on the way out while the egg shakes must be ignored. If it closed the popup, a 3 would
    // show up early in the reports checked below.
    tap("btn_shop");
    waitFor("egg");
    play(0.4);
    savePicture("capsule_bursting");
    waitForCard();
    savePicture("capsule_card");
    EXPECT_TRUE(sounds.loopingEffects.empty());
    EXPECT_TRUE(showsText(store().getDressInfo(ItemBody, draw->getItemID())->getName()));
    EXPECT_TRUE(ownedParts::owns(ItemBody, draw->getItemID()));
    EXPECT_TRUE(local.player().parts[ItemBody].contains(draw->getItemID()));

    tap("again");
    play(0.5);
    waitForCard();
    tap("ok");
    play(0.5);
    tap("btn_shop");
    // Two draws give 0 and 99 each, and the closing tap adds the 3. The pairs match although the
    // second draw began with "again" and no question.
    EXPECT_EQ(reports, (std::vector{0, 99, 0, 99, 3}));
    EXPECT_FALSE(menu->isLock());
    EXPECT_FALSE(store().isTurnEggOpen);
    // Two draws at 300 from the 1200 stars at the start: 1200 - 2 * 300 = 600.
    EXPECT_EQ(player().cookie, 600);
    expectBalancesMatch();

    openDraw();
    tap("advanced");
    EXPECT_TRUE(showsText("kart for 15"));
}

TEST_F(CapsuleDraw, ExactlyThePriceShownIsEnough) {
    // With the base prices of 300 and 15, the rates give 300 * 1.5 = 450 and 15 * 1.05 = 15.75,
    // shown as 15. The fraction is dropped, and the player's 15 coins must pay for what is shown.
    give([](auto& player) { player.pcoins = 15; });
    store().gachaPriceRate1 = 1.05F;
    store().gachaPriceRate2 = 1.5F;
    openDraw();
    EXPECT_EQ(text("num_money4"), "450");
    EXPECT_EQ(text("num_money5"), "15");

    tap("advanced");
    tap("yes");
    waitForCard();
    tap("again");
    waitFor<PopupNoMoney>();
    tap("no");
    // Still one request: the second draw was stopped for lack of coins before the server was
    // asked.
    EXPECT_EQ(local.served<GM_TurnEgg>(), 1);
    expectBalancesMatch();
    tap("btn_shop");
    EXPECT_FALSE(menu->isLock());
}

TEST_F(CapsuleDraw, AnotherCopyLevelsUpThePartOnTheCar) {
    // A count of 2 makes part 1 a repeated one, so the card must announce a level instead of a new
    // property. Since that tire is on the car, the value in the reply must also reach the player's
    // data.
    local.onReply<GM_TurnEgg>([](GM_TurnEgg& reply) {
        reply.partIDs = {1};
        reply.attrValues = {3.5F};
        reply.getCount = 2;
    });
    support::RunningJava java{*this};
    openDraw();
    tap("general");
    tap("yes");
    waitForCard();
    EXPECT_TRUE(shows("levelup"));
    EXPECT_FALSE(shows("new_property"));
    EXPECT_FLOAT_EQ(player().carTireAttrValue, 3.5F);

    tap("share");
    waitUntil([&] { return logged("Wall post"); });
}

TEST_F(CapsuleDraw, ARefusedOrSenselessDrawReturnsToIdle) {
    // One reply without parts, one with an unknown part and one with an unknown type. After each,
    // the loop sound must end and no card may appear, and the next turn needs the popup ready to
    // draw again.
    const std::function<void(GM_TurnEgg&)> faults[] = {
        [](GM_TurnEgg& reply) { reply.partIDs = {}, reply.attrValues = {}; },
        [](GM_TurnEgg& reply) { reply.partIDs = {999}; },
        [](GM_TurnEgg& reply) { reply.partType = 7; },
    };
    // More than the three draws cost, so that the last one is offered whatever the price.
    give([](auto& player) { player.stars = 10000; });
    openDraw();
    for (const auto& fault : faults) {
        local.onReply<GM_TurnEgg>(fault);
        tap("general");
        tap("yes");
        EXPECT_FALSE(sounds.loopingEffects.empty());
        play(3);
        EXPECT_TRUE(sounds.loopingEffects.empty());
        EXPECT_FALSE(shows("ok"));
    }
    expectBalancesMatch();

    tap("general");
    // The stars vanish while the question is already open, so the price has to be checked again on
    // "yes".
    player().cookie = 0;
    tap("yes");
    waitFor<PopupNoMoney>();
    EXPECT_TRUE(sounds.loopingEffects.empty());
    tap("no");
    tap("btn_shop");
    // Just the closing report: none of the failed draws sent a 0 or a 99.
    EXPECT_EQ(reports, std::vector{3});
}

TEST_F(CapsuleDraw, TheShopOpensFromTheOffersAndFromTheTopBar) {
    openDraw();
    for (const int index : {0, 1}) {
        tap("buy2", index);
        waitFor<PopupShop2>();
        play();
        savePicture("capsule_shop" + std::to_string(index));
        tap("close");
        EXPECT_FALSE(find<PopupShop2>());
    }
    tap("general");
    EXPECT_TRUE(shows("yes"));
}

TEST_F(CapsuleDraw, GoingAwayInMidDrawLeavesNothingBehind) {
    openDraw();
    // With replies held, the draw cannot finish, so its sound is still looping when the menu is
    // removed. The reply is let through afterwards and must find nothing left to act on.
    local.hold();
    tap("general");
    tap("yes");
    play(3);
    EXPECT_FALSE(sounds.loopingEffects.empty());

    menu->removeFromParent();
    local.hold(false);
    play(2);
    EXPECT_TRUE(sounds.loopingEffects.empty());
    EXPECT_FALSE(store().isTurnEggOpen);
    EXPECT_EQ(CrossFacebook::getDelegate(), nullptr);
}

}  // namespace
