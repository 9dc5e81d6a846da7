/*
 * Drives the event lobby through its interface and checks the screen against the client's store
 * and the local server that answers its requests. The fixture adds lobby gestures to LobbyTest. A
 * test prepares the player and the replies first, then opens the lobby, turns to a race and often
 * goes on through the props store into a race. Counts of served messages show what was really
 * requested. GotoScene and PlaySetting carry state between scenes, so tests set their fields
 * before opening the lobby or read them after a start.
 */
#include "DataBase/Language/LanguageTextReader.h"
#include "FrontEnd/Lobby/ActRaceScene.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Screens/Events/PopupPVPInfo.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Server/Messages/FriendMessages.h"
#include "Tests/FrontEnd/LobbyTest.h"
#include "flash/FlashItem.h"

namespace {

using enum GameDefine::ITEM_TYPE;

// IDs of the races on the first, second and third page, in the order in which btn_r reaches them.
constexpr int kOpenRace = 3;
constexpr int kAreaRace = 8;
constexpr int kNationalRace = 14;

class EventLobby : public LobbyTest {
protected:
    // Waits for the information pop-up, so it fits only visits that show one; the tutorial visits
    // call open directly.
    void enter() {
        open(GotoScene::EventLobby);
        closeInformation();
    }

    void closeInformation() {
        waitFor<PopupPVPInfo>();
        tap("close");
        play();
        ASSERT_FALSE(find<PopupPVPInfo>());
    }

    void turnPage(const std::string& button) {
        tap(button);
        play();
    }

    // Drags 450 units to the left across the pager, which turns to the next page as btn_r does,
    // unless the tutorial holds the page.
    void swipePager() {
        const engine::Point middle = support::middleOf(*part("path_pos"));
        drag(middle + engine::Point(200, 0), middle - engine::Point(250, 0));
        play();
    }

    /// Lets the opponent win at once, and asks for another race from the result.
    void loseAndRaceAgain(GameScene& race) {
        play(0.5);
        if (shows("close")) tap("close");
        // The speed is added only once the race is in its running state. It grows with the race
        // length, so the opponent finishes quickly on any track.
        waitUntil([&] { return race.getCurrentState().getName() == "FW_PLAY"; }, "the start");
        PlayerManager& racers = *race.getPlayerManager();
        racers.getPlayAtIndex(1)->addSpeed(racers.getRaceLength() * Player::kSpeedPerDistance);
        waitFor("btn_again");
        play(3);
        tap("btn_again");
        // Leaves the information pop-up open over the props store; callers have to close it before
        // they can use the shelf.
        waitFor<PopupPVPInfo>();
    }

    // Compares the top row on screen with the first stored record, so the ranking of that race
    // must already be loaded and not empty.
    static void expectRankingOf(int raceID) {
        const RaceRankData& best = *store().getPVPRank(raceID)->datas.at(0);
        EXPECT_EQ(support::textsIn(*firstInRanking("name")).at(0), best.nickname);
        // Drops the last digit of the time and keeps the next two: 83456 becomes 8345, then 45.
        // Comparing numbers instead of text lets "05" match 5.
        EXPECT_EQ(std::stoi(support::textsIn(*firstInRanking("ssec")).at(0)), best.bestRecordTime / 10 % 100);
    }

    static bool showsInfo(GameDefine::InfoType id) { return showsText(GameDefine::getInfoStr(id)); }
};

TEST_F(EventLobby, TheRankingFollowsThePage) {
    give([](auto& player) { player.tickets[ItemAreaTicket] = 7; });
    // Opened without enter() so that the pop-up can be pictured before it is closed.
    open(GotoScene::EventLobby);
    play(3);
    savePicture("event_info");
    closeInformation();
    savePicture("event_lobby_open");
    expectRankingOf(kOpenRace);
    EXPECT_TRUE(shows("no_ticket"));

    turnPage("btn_r");
    play(2);
    savePicture("event_lobby_area");
    expectRankingOf(kAreaRace);
    EXPECT_TRUE(showsText(LanguageTextReader::share()->getUI(77)));
    EXPECT_FALSE(shows("no_ticket"));

    swipePager();
    expectRankingOf(kNationalRace);
    // The national race is the last page and the pager does not wrap: btn_r stays here, and btn_l
    // then leads to the area race. With wrapping, the pair would end on the national race again.
    turnPage("btn_r");
    turnPage("btn_l");
    expectRankingOf(kAreaRace);

    // Rows that come into view take over the cells, and the car parts, of those that leave.
    for (int i = 0; i < 3; ++i)
        drag({320, 130}, {320, 370});
    play(4);
    savePicture("event_lobby_scrolled");
    // A second child would mean that a reused cell still holds the car of its former row.
    for (engine::Node* place : support::partsOnScreen("car_pos"))
        EXPECT_EQ(place->getChildren().size(), 1U);
}

TEST_F(EventLobby, AnUnchangedListIsShownFromTheCache) {
    enter();
    enter();
    // Each visit asks for the list of races, but the second finds it unchanged and reuses the data
    // and rankings of the three races.
    EXPECT_EQ(local.served<GM_FeaturedRace>(), 2);
    EXPECT_EQ(local.served<GM_PlayerRaceData>(), 3);
    EXPECT_EQ(local.served<GM_RaceRank>(), 3);
    expectRankingOf(kOpenRace);

    local.onReply<GM_FeaturedRace>([](auto& reply) { reply.featuredRaces.pop_back(); });
    GotoScene::DefualtPVPType = ItemNationTicket;
    GotoScene::prePVPRaceID = kAreaRace;
    enter();
    // The shortened list differs from the cached one, so its two remaining races are fetched
    // again: 3 + 2 = 5.
    EXPECT_EQ(local.served<GM_RaceRank>(), 5);
    // The race ID wins over the ticket type, which alone would point to the national page. It is
    // used once and then reset.
    expectRankingOf(kAreaRace);
    EXPECT_EQ(GotoScene::prePVPRaceID, GotoScene::kNone);
}

TEST_F(EventLobby, CopesWithNoRacesAndWithMoreThanFive) {
    int races = 0;
    // Captures the count by reference, so changing it later alters the reply for the next visit.
    local.onReply<GM_FeaturedRace>([&](auto& reply) {
        reply.featuredRaces.resize(races);
        for (int i = 0; i < races; ++i)
            reply.featuredRaces[i].race_uid = i + 1;
    });
    local.onReply<GM_PlayerRaceData>([](auto& reply) { reply.raceData.emplace().raceUID = reply.raceID; });

    enter();
    savePicture("event_lobby_empty");
    for (const char* button : {"btn_r", "btn_l", "btn_start"})
        tap(button);
    EXPECT_FALSE(shows("page1"));
    EXPECT_FALSE(find<PropsScene>());

    races = 7;
    // The IDs run from 1 to 7, so this selects the last race, which lies beyond the fifth page
    // mark.
    GotoScene::prePVPRaceID = 7;
    enter();
    EXPECT_EQ(dynamic_cast<flash::SymbolItem&>(*part("page5")).getCurrentFrame(), 0);
    openPropsStore();
    EXPECT_EQ(PlaySetting::GameDataInfoID, 7);
}

TEST_F(EventLobby, ARaceTakesItsTicketAndOneKeyAndHasARecordedOpponent) {
    give([](auto& player) { player.tickets[ItemAreaTicket] = 2; });
    const int keys = player().actValue;
    enter();
    turnPage("btn_r");
    openPropsStore();
    tap("item1");
    startRace();

    EXPECT_EQ(PlaySetting::GameRaceType, PlaySetting::EventRace);
    EXPECT_EQ(PlaySetting::GameDataInfoID, kAreaRace);
    ASSERT_EQ(PlaySetting::GameBattlePlayers.size(), 2U);
    const BattlePlayerData& opponent = *PlaySetting::GameBattlePlayers[1];
    EXPECT_NE(opponent.uid, player().uid);
    EXPECT_FALSE(opponent.nickname.empty());
    EXPECT_TRUE(opponent.statistics);
    EXPECT_EQ(store().getPVPTicketCount(ItemAreaTicket), 1);
    // The start takes one ticket, 2 to 1, and one key; the client's own copy must show both.
    EXPECT_EQ(player().actValue, keys - 1);
    expectBalancesMatch();
}

TEST_F(EventLobby, RacingAgainCostsOneKeyAndNoneIfTheStoreIsLeft) {
    give([](auto& player) { player.tickets[ItemAreaTicket] = 3; });
    const int keys = player().actValue;
    enter();
    turnPage("btn_r");
    openPropsStore();
    loseAndRaceAgain(*startRace());

    // Tapped while the pop-up is still open; closing it first would let the tap reach the item.
    tap("item1");
    closeInformation();
    EXPECT_EQ(text("gamemoney"), std::to_string(player().cookie)) << "the pop-up kept the tap from the shelf";
    GameScene* second = startRace();
    EXPECT_EQ(PlaySetting::GameDataInfoID, kAreaRace);
    EXPECT_EQ(local.player().keys, keys - 2);

    loseAndRaceAgain(*second);
    closeInformation();
    tap("close");
    play();
    EXPECT_FALSE(find<PropsScene>());
    expectRankingOf(kAreaRace);
    // Two starts took two keys and two tickets, 3 to 1. The third request was abandoned in the
    // store and cost nothing.
    EXPECT_EQ(local.player().keys, keys - 2);
    EXPECT_EQ(store().getPVPTicketCount(ItemAreaTicket), 1);
    expectBalancesMatch();
}

TEST_F(EventLobby, AMissingTicketStopsTheStart) {
    enter();
    for (const auto info : {GameDefine::InfoNoAreaTicket, GameDefine::InfoNoNationTicket}) {
        turnPage("btn_r");
        tap("btn_start");
        EXPECT_TRUE(showsInfo(info));
        // The notice has to be dismissed before the next page can be turned to.
        tap("yes");
    }
    // The start is refused before any opponent is requested from the server.
    EXPECT_EQ(local.served<GM_BattleData>(), 0);

    // A ticket type left here makes the lobby show the matching notice on entry, without a tap on
    // start.
    GotoScene::PVPError = ItemAreaTicket;
    enter();
    EXPECT_TRUE(showsInfo(GameDefine::InfoNoAreaTicket));
}

TEST_F(EventLobby, WithoutAKeyTheStartLeadsToTheKeyShop) {
    give([](auto& player) {
        player.keys = 0;
        player.pcoins = 15;
    });
    enter();
    tap("btn_start");
    EXPECT_TRUE(showsInfo(GameDefine::InfoNotEnoughKeys));
    tap("yes");
    play();
    savePicture("event_lobby_key_shop");
    tap("item_buy_btn");
    waitUntil([] { return !shows("item_buy_btn"); }, "the keys");
    EXPECT_EQ(player().actValue, 5);
    // The first offer gives 5 keys for 10 of the 15 coins. The 5 left do not cover the offer
    // chosen next, which brings up the no-money pop-up.
    EXPECT_EQ(text("pmoney"), "5");

    tap("buy3");
    tap("item_buy_btn");
    waitFor<PopupNoMoney>();
    tap("no");
    EXPECT_FALSE(shows("item_buy_btn"));
    openPropsStore();
    startRace();
    expectBalancesMatch();
}

TEST_F(EventLobby, SendsAFriendOneKey) {
    local.onReply<GM_RaceRank>([](auto& reply) { reply.ranks.at(0).player_uid = 4; });
    store().canSendKeyFriendIDs = {4};
    enter();
    savePicture("event_lobby_friend");
    // Taken once, so the second tap lands on the same spot whatever the row shows by then; the
    // single served message proves that it sent nothing more.
    const engine::Point button = support::middleOf(*firstInRanking("sendkey"));
    tap(button);
    play();
    tap(button);
    local.settle();
    EXPECT_EQ(local.served<GM_GiftList>(), 1);
    EXPECT_TRUE(local.player().today.keysSentTo.contains(4));
    EXPECT_FALSE(store().isCanSendKey(4));
}

TEST_F(EventLobby, GuidesToTheStartAndAfterwardsBackToTheMap) {
    standIn({GotoScene::CountryMap});
    setTutorialStep(34);
    open(GotoScene::EventLobby);
    play(2);
    swipePager();
    // The swipe would normally lead to the area race, but this tutorial step keeps the page.
    expectRankingOf(kOpenRace);
    EXPECT_FALSE(find<PopupPVPInfo>());
    readStep(34);
    savePicture("lobby_step_35");
    openPropsStore();
    EXPECT_EQ(tutorialStep(), 36);

    setTutorialStep(37);
    // Selects the area page on entry, since swiping is held in this step too.
    GotoScene::DefualtPVPType = ItemAreaTicket;
    open(GotoScene::EventLobby);
    play();
    swipePager();
    expectRankingOf(kAreaRace);
    readStep(37);
    readStep(38);
    savePicture("lobby_step_39");
    tap("close");
    waitForScene(GotoScene::CountryMap);
    // Lets outstanding messages finish before the server's copy of the tutorial step is read.
    local.settle();
    EXPECT_EQ(local.player().tutorialStep, localserver::Player::kTutorialOver);
}

}  // namespace
