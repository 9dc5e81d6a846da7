/*
 * Checks the daily slot machine, first its odds and prices as plain functions, then the pop-up
 * against a local server. A pull sets the reels turning, their symbols give an amount, and three
 * equal symbols may multiply it; an advanced pull multiplies that total again for P-coins. The
 * tests read the symbols from the reels and work out the expected total from them, so they hold
 * for whatever is drawn. Closing the pop-up unlocks the menu.
 */
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Slot/PopupDailyMission.h"
#include "Screens/Slot/SlotOdds.h"
#include "Server/Messages/ProgressMessages.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Tests/Support/SoundRecorder.h"
#include "flash/SymbolItem.h"

namespace {

/// In how many of the 10000 pairs of rolls each value comes.
std::map<int, int> tally(int (*draw)(const slot::Dice&)) {
    // Runs draw on each combination of two rolls from 1 to 100, the first taken from pair / 100
    // and later ones from pair % 100; pair 205 gives 3 and then 6. The counts are therefore exact
    // and not sampled: 3150 of 10000 is a chance of 31.5 percent.
    std::map<int, int> counts;
    for (int pair = 0; pair < 100 * 100; ++pair) {
        int rolls = 0;
        ++counts[draw([&] { return 1 + (rolls++ == 0 ? pair / 100 : pair % 100); })];
    }
    return counts;
}

TEST(SlotOdds, DigitsAndMultipliersComeWithTheirChances) {
    EXPECT_EQ(
        tally(slot::MoneyRand),
        (std::map<int, int>{
            {1, 3150}, {2, 2150}, {3, 1350}, {4, 950}, {5, 900}, {6, 450}, {7, 400}, {8, 350}, {9, 300}}));
    EXPECT_EQ(tally(slot::MultipleRand), (std::map<int, int>{{2, 5600}, {3, 2500}, {4, 1300}, {5, 600}}));
}

TEST(SlotOdds, TheAdvancedPullCostsMoreWithEveryFourHundredStars) {
    // The price rises just past a multiple of 400: a total of 400 still costs 2, and 401 costs 3.
    for (const auto& [total, price] : {std::pair{111, 2}, {400, 2}, {401, 3}, {800, 3}, {801, 4}})
        EXPECT_EQ(slot::advancedPrice(total), price) << total;
}

class SlotMachine : public support::OnlineTest {
protected:
    SlotMachine() {
        give([](auto& player) { player.today.missionProgress = 1000; });
    }

    void openSlot() {
        // The menu is kept for a second opening. The pop-up locks it, and the dialog called at
        // closing must unlock it with that same pop-up.
        if (!menu) menu = show(engine::make<TestMenu>());
        menu->lock(PopupDailyMission::create(
            menu, PopupMessageDlg::create(menu, [this](void* slot) { menu->unLock(slot); })));
        play();
    }

    static int number(const std::string& path) { return std::stoi(text(path)); }
    static int symbolOn(int reel) {
        // Frames count from 0 and symbols from 1, so frame 0 is symbol 1.
        return dynamic_cast<flash::SymbolItem&>(*part("digital_running" + std::to_string(reel)))
                   .getCurrentFrame() +
               1;
    }

    int pullAndWait() {
        tap("rod");
        waitFor("no_slot");
        play();
        return number("total");
    }

    TestMenu* menu = nullptr;
    support::SoundRecorder sounds;
};

TEST_F(SlotMachine, PaysWhatTheReelsShowOnceADay) {
    openSlot();
    savePicture("slot");
    tap("rod");
    play(3.3);
    savePicture("slot_spinning");
    // A pull while the reels turn must be ignored, which the count of one start sound confirms.
    tap("rod");
    waitFor("money_pos");
    play(1.2);
    savePicture("slot_amount");
    // Read before the wait for no_slot, as the reels may show other symbols afterwards. Reels at
    // 3, 1 and 2 make 312.
    const int amount = symbolOn(1) * 100 + symbolOn(2) * 10 + symbolOn(3);
    EXPECT_EQ(number("money_pos"), amount);

    waitFor("no_slot");
    play(0.6);
    savePicture("slot_result");
    const bool isTriple = symbolOn(1) == symbolOn(2) && symbolOn(2) == symbolOn(3);
    // For three equal symbols the factor is the symbol's number less 8, so symbol 10 doubles the
    // amount. Otherwise the amount is the total.
    const int total = amount * (isTriple ? symbolOn(1) - 8 : 1);
    EXPECT_EQ(number("total"), total);
    EXPECT_EQ(sounds.timesPlayed("sound/slot_1.wav"), 1);
    EXPECT_TRUE(sounds.loopingEffects.empty());

    tap("no_slot");
    EXPECT_FALSE(find<PopupDailyMission>());
    EXPECT_FALSE(menu->isLock());
    EXPECT_EQ(number("gamemoney"), 1200 + total);
    expectBalancesMatch();
    EXPECT_EQ(local.ask<GM_DailyMission>().isPass, 1);

    openSlot();
    // A second pull on the same day must not be paid, so the server's stars stay where the first
    // one left them.
    pullAndWait();
    tap("no_slot");
    local.settle();
    EXPECT_EQ(local.player().stars, 1200 + total);
}

TEST_F(SlotMachine, AnAdvancedPullMultipliesTheTotalForItsPrice) {
    openSlot();
    const int first = pullAndWait();
    const int price = number("num_money");
    EXPECT_TRUE(showsText("multiply " + std::to_string(first) + " stars by up to 6"));

    // One P-coin too few has to bring up the offer instead of a pull.
    player().pmoney = price - 1;
    tap("advanced_bright");
    waitFor<PopupNoMoney>();
    tap("no");
    player().pmoney = 80;

    tap("advanced_bright");
    // Tapped while the reels turn, this must not close the pop-up.
    tap("no_slot");
    ASSERT_TRUE(find<PopupDailyMission>());
    play(11);
    savePicture("slot_advanced");
    EXPECT_FALSE(shows("advanced_bright"));
    // Advanced symbols are offset by 11: symbol 13 means times 2, and 17 the highest factor, 6.
    const int multiplier = symbolOn(1) - 11;
    EXPECT_EQ(number("multiple"), multiplier);
    EXPECT_EQ(symbolOn(3), symbolOn(1));

    tap("no_slot");
    // The product takes the place of the first total and is not added to it: a total of 200 times
    // 3 pays 600, not 800.
    EXPECT_EQ(player().cookie, 1200 + first * multiplier);
    EXPECT_EQ(player().pmoney, 80 - price);
    expectBalancesMatch();
}

TEST_F(SlotMachine, TheTutorialsPracticePullLeavesTheDaysPull) {
    give([](auto& player) { player.tutorialStep = 45; });
    setTutorialStep(46);
    openSlot();
    const auto waitForStep = [&](int step) {
        waitUntil([&] { return tutorialStep() == step; });
        play(0.5);
        savePicture("slot_step" + std::to_string(step));
    };

    waitForStep(47);
    tap("rod");
    waitForStep(49);
    // At this step the tap must not end the slot, since the advanced pull still has to follow.
    tap("no_slot");
    tap("advanced_bright");
    waitForStep(51);
    tap("no_slot");
    EXPECT_EQ(tutorialStep(), 33);
    expectBalancesMatch();
    // The practice must not mark the day's pull as used on the server.
    EXPECT_FALSE(local.player().today.slotPulled);
}

}  // namespace
