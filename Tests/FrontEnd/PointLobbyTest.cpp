/*
 * Tests the lobby in front of a stage, from what it displays to the start of the race, against the
 * local server. Each test sets up the player first, then enters the lobby and goes on through the
 * props store, the shops or the garage. What was spent is checked in the client's own player data,
 * and many tests end by comparing the balances with the server's. Counts of served messages show
 * which requests were sent and which were spared.
 */
#include "FrontEnd/Lobby/PointRaceScene.h"
#include "FrontEnd/Lobby/RankRow.h"
#include "Screens/Shop/PopupShop2.h"
#include "Tests/FrontEnd/LobbyTest.h"
#include "flash/FlashItem.h"

namespace {

class PointLobby : public LobbyTest {
protected:
    // The stage has to be set before the scene is opened, since the lobby takes its stage from
    // this global setting. Calling this again opens the lobby anew, which the cache test relies
    // on.
    void enter(int stage = 3) {
        PlaySetting::GameDataInfoID = stage;
        open(GotoScene::PointLobby);
        waitUntil([] { return find<PointRaceScene>()->isShown(); }, "the lobby");
        play();
    }
};

TEST_F(PointLobby, ShowsTheStageTheCarAndTheBestTimes) {
    give([](auto& player) {
        player.pointID = 13;
        player.parts = {{{{4, 1}}, {{7, 1}}, {{7, 1}}}};
        player.equipped = {4, 7, 7};
        player.records[0][10] = {.plays = 1, .bestMilliseconds = 5070, .stars = 3};
    });
    enter(10);
    savePicture("point_lobby");

    const PointInfo& stage = *store().getPointInfo(10);
    EXPECT_EQ(text("countryname"), "STATION 2");
    EXPECT_EQ(text("race_name"), stage.getRaceName());
    EXPECT_EQ(text("point_condition"), stage.aiPlayerName);
    EXPECT_EQ(text("round_num"), "2");
    EXPECT_EQ(text("path_length"), "91");
    EXPECT_EQ(text("speed_uplimit"), std::to_string(store().getMyEqCarBodyAttrValue()));
    EXPECT_EQ(text("car_attr_var1"), "a") << "these tires like grass";
    EXPECT_TRUE(support::textsIn(*part("car_attr_var2")).empty());

    // Reads the first text in the top row of the ranking. The stored 5070 milliseconds must come
    // out as 0 minutes, 5 seconds and 07 hundredths.
    const auto first = [](const std::string& name) { return support::textsIn(*firstInRanking(name)).at(0); };
    EXPECT_EQ(first("order_num_pos") + " " + first("min") + ":" + first("sec") + "." + first("ssec"),
              "1 00:05.07");
    EXPECT_FALSE(shows("sendkey"));
}

TEST_F(PointLobby, ARaceCostsOneKeyAndTheChosenProps) {
    // A copy, so that the balances from before the race are still there to compare with.
    const PlayerData before = player();
    enter();
    openPropsStore();
    tap("item1");
    tap("item2");
    startRace();

    EXPECT_EQ(PlaySetting::GameRaceType, PlaySetting::PointRace);
    EXPECT_EQ(PlaySetting::GameDataInfoID, 3);
    EXPECT_EQ(PlaySetting::MyUseToolIDs.size(), 2U);
    EXPECT_EQ(player().actValue, before.actValue - 1);
    EXPECT_LT(player().cookie, before.cookie);
    expectBalancesMatch();
}

TEST_F(PointLobby, WithoutAKeyTheStartLeadsToTheKeyShop) {
    // With no keys, the start has to open the way to the shop. The purchase brings five keys and
    // the race takes one, which leaves the four expected at the end.
    give([](auto& player) {
        player.keys = 0;
        player.pcoins = 15;
    });
    enter();
    tap("btn_start");
    EXPECT_FALSE(find<PropsScene>());
    tap("yes");
    play();
    tap("item_buy_btn");
    waitUntil([] { return !shows("item_buy_btn"); }, "the keys");
    openPropsStore();
    startRace();
    EXPECT_EQ(player().actValue, 4);
    expectBalancesMatch();
}

TEST_F(PointLobby, LeavingTheStoreCostsNothingAndNoPropsAreNotReported) {
    const int keys = player().actValue;
    GotoScene::isDirectShowTool = true;
    enter();
    ASSERT_TRUE(find<PropsScene>()) << "racing again opens the store at once";
    tap("item1");
    tap("close");
    play();
    // Opening the store and choosing a prop is still free: the key is only paid when the race is
    // started.
    EXPECT_EQ(local.served<GM_updateAct>(), 0);

    openPropsStore();
    // Holding back the server's replies keeps the start pending while the other buttons are
    // tapped. A second start would cost another key, and a shop opened here would lie over the
    // race.
    local.hold();
    tap("btn_start");
    for (const char* button : {"btn_start", "close", "buy1"})
        tap(button);
    EXPECT_FALSE(find<PopupShop2>());
    local.hold(false);
    waitFor<GameScene>();
    // The prop chosen before the store was closed must be forgotten, so this race has none to
    // report.
    EXPECT_EQ(local.served<GM_UseTools>(), 0);
    EXPECT_EQ(player().actValue, keys - 1);
    expectBalancesMatch();
}

TEST_F(PointLobby, AsksForTheRecordOnlyOnceWithinTheCacheTime) {
    enter();
    enter();
    EXPECT_EQ(local.served<GM_PlayerRaceData>(), 1);
    EXPECT_EQ(local.served<GM_RaceRank>(), 2);

    // Makes the stored record of stage 3 out of date, so the next visit has to ask again. The
    // ranking isn't cached like this and is requested on every visit.
    store().getPointPlayerRaceDatas(3)->setReloadByTime(1);
    enter();
    EXPECT_EQ(local.served<GM_PlayerRaceData>(), 2);
}

// The record is missing in two ways: stage 2 gets a reply without one, and stage 3 has an empty
// one put into the store beforehand. The test passes if both lobbies open and the props store can
// still be reached.
TEST_F(PointLobby, AMissingRecordCountsAsABlankOne) {
    local.onReply<GM_PlayerRaceData>([](auto& reply) { reply.raceData.reset(); });
    enter(2);
    store().updatePointPlayerRaceDatas(3, {});
    enter(3);
    openPropsStore();
}

TEST_F(PointLobby, TakesOverOnlyThisPlayersRecordFromTheRanking) {
    // Changes the player on the server only, so 777 can appear in the lobby only if it came with a
    // reply.
    local.edit([](auto& player) { player.stars = 777; });
    enter();
    EXPECT_EQ(text("gamemoney"), "777");

    // The ranking reply now carries a blank player. If the lobby took it over whole, the balances
    // would no longer match the server's.
    local.onReply<GM_RaceRank>([](auto& reply) { reply.playerData = PlayerData(); });
    enter();
    expectBalancesMatch();
}

TEST_F(PointLobby, ComesBackFromTheCapsuleDrawAndFromTheGarage) {
    enter();
    tap("btn_shop");
    tap("general");
    savePicture("lobby_capsule");
    EXPECT_FALSE(shows("race_name"));
    tap("yes");
    waitFor("again");
    play(3);
    tap("ok");
    play(2);
    // The button is looked up in the lobby's own top bar and touched at its middle, because the
    // capsule draw is open over the lobby at this point.
    tap(support::middleOf(*find<PointRaceScene>()->getTopBar()->findSymbol("buy2")));
    ASSERT_TRUE(find<PopupShop2>()) << "the top bar works over the draw";
    tap("close");
    tap("btn_shop");
    play();
    EXPECT_LT(player().cookie, support::samplePlayer().cookie);
    EXPECT_EQ(text("gamemoney"), std::to_string(player().cookie));

    tap("btn_car");
    waitForScene(GotoScene::Garage);
    play(3);
    tap("close");
    waitForScene(GotoScene::PointLobby);
    openPropsStore();
    startRace();
    expectBalancesMatch();
}

// Covers two separate stretches of the tutorial, each begun by setting the step by hand. In the
// first, the start button must not lead away from the guided path: the step is still 17 until the
// car button is tapped.
TEST_F(PointLobby, GuidesToTheGarageAndThenToTheStart) {
    standIn({GotoScene::Garage, GotoScene::CountryMap});
    setTutorialStep(16);
    enter(1);
    readStep(16);
    tap("btn_start");
    tap("close");
    ASSERT_EQ(tutorialStep(), 17);
    savePicture("lobby_step_17");
    tap("btn_car");
    waitForScene(GotoScene::Garage);
    EXPECT_EQ(tutorialStep(), 18);

    setTutorialStep(25);
    enter(1);
    savePicture("lobby_step_25");
    openPropsStore();
    for (const char* prop : {"item1", "item2", "item3"})
        tap(prop);
    startRace();
    EXPECT_EQ(tutorialStep(), 28);
    expectBalancesMatch();
}

// Each further digit makes the number smaller: two digits keep full size, 100 shrinks to 0.8 and
// 100000 to 0.4. The values are compared exactly, so the function has to return these very floats.
TEST(RankRow, ShrinksLongPlaces) {
    const std::pair<int, float> cases[] = {{99, 1}, {100, 0.8F}, {9999, 0.6F}, {10000, 0.5F}, {100000, 0.4F}};
    for (const auto& [rank, scale] : cases)
        EXPECT_EQ(RankRow::scaleOfRank(rank), scale) << rank;
}

}  // namespace
