/*
 * Drives the screens that close a race, both after races run to the end against a local server and
 * with results handed straight to a pop-up. finishRace sets the race type and stage, opens the
 * race scene, pushes one racer over the line and keeps the player's time in runTime, against which
 * the tests hold the clocks on screen. showResult skips the race for cases in which only the
 * result's fields matter. From there the tests tap buttons and check the scene reached, the static
 * fields left for it, and the balances of client and server.
 */
#include <utility>

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Scene/Scene.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Results/PopupNewRecord.h"
#include "Screens/Results/PopupPVPResult.h"
#include "Screens/Results/PopupPointResult.h"
#include "Screens/Results/PopupRankUp.h"
#include "Screens/Results/PopupUpgrade.h"
#include "Screens/Results/RaceClock.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Tests/Support/Game/OnScreen.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Toolkit/Boxes/PopupConfirm.h"

namespace {

// The three ids match the first, second and third entries that the fixture puts in the featured
// race cache, so a test picks its event by id.
constexpr int kOpenRace = 3;
constexpr int kAreaRace = 8;
constexpr int kNationalRace = 14;
// How long the tests let a result count before they look at it; the first tutorial test adds
// kStarSeconds, which makes 7.5 seconds.
constexpr double kCountSeconds = 4.5;
constexpr double kStarSeconds = 3;

/// Results at the end of real races, which the local server pays.
class Results : public support::OnlineTest {
protected:
    // EventLobby is not among these scenes. Tests that need no more than to arrive there add it
    // themselves, while the event test compares balances after the lobby has asked for the key
    // state.
    Results() {
        standIn({GotoScene::CountryMap, GotoScene::PointLobby, GotoScene::Garage});
        std::vector<FeaturedRaceData> events(3);
        events[0].race_uid = kOpenRace;
        events[1].race_uid = kAreaRace;
        events[2].race_uid = kNationalRace;
        store().featuredRaceCache.updateDatas(events);
    }

    /// The winner covers the whole race in a moment, after some seconds on the starting line.
    void finishRace(int type, int stage, bool win) {
        // Type and stage reach the race through these static fields and not as arguments of open,
        // so they must be set first.
        PlaySetting::GameRaceType = static_cast<std::int8_t>(type);
        PlaySetting::GameDataInfoID = stage;
        open(GotoScene::Race);
        auto* race = waitFor<GameScene>();
        play(0.5);
        // Some races open with a box over them and some do not, so the tap depends on what is on
        // screen.
        if (shows("close")) tap("close");
        waitUntil([&] { return race->getCurrentState().getName() == "FW_PLAY"; });
        play(1.2);
        PlayerManager& racers = *race->getPlayerManager();
        // Index 0 is the player, who then wins; index 1 is a rival, whose early finish makes the
        // player lose. The speed grows with the race's length, so one push is enough on a longer
        // track too.
        racers.getPlayAtIndex(win ? 0 : 1)->addSpeed(racers.getRaceLength() * Player::kSpeedPerDistance);
        waitFor<ResultPopup>();
        // Read when the result is up and the run is over, so the clocks are compared with the time
        // that the race itself measured.
        runTime = RaceClock::of(racers.getMe()->getRunMilliseconds());
    }

    /// Shows a result that no race has led to.
    template <class Popup, class... Ids>
    void showResult(const GameResultData& result, Ids... ids) {
        // A new scene for each call lets a test loop over several results. The ids go ahead of the
        // result because the pop-ups differ there: the stage result takes two numbers, the event
        // result one race id.
        auto* scene = engine::make<engine::Scene>();
        show(scene);
        Popup::create(ids..., result, scene, nullptr, nullptr, false);
        play(kCountSeconds);
    }

    // While a follow-up is open, the result's own buttons must not show; btn_again is the one
    // checked. The pop-up has to be gone after the tap without a further play().
    template <class Popup>
    void closeFollowUp() {
        waitFor<Popup>();
        EXPECT_FALSE(shows("btn_again"));
        tap("close");
        EXPECT_FALSE(find<Popup>());
    }

    // Reads a number whose digits sit in separate parts, numbered from 1 at the left: order1 to
    // order4 holding 0, 0, 0 and 1 give "0001".
    static std::string digits(const std::string& prefix, int count) {
        std::string all;
        for (int i = 1; i <= count; ++i)
            all += text(prefix + std::to_string(i));
        return all;
    }
    // Joins the three parts in the form of RaceClock::text(), so that both compare as strings. The
    // stage result passes part names of its own.
    static std::string clock(const RaceClock::Holders& names = RaceClock::kUsualHolders) {
        return text(names[0]) + ":" + text(names[1]) + "." + text(names[2]);
    }
    static std::size_t litStars() { return support::partsOnScreen("light_star").size(); }

    RaceClock runTime;
};

TEST(RaceClock, AFasterTimeNeverReadsSlower) {
    // 65'070 ms are 1 minute, 5 seconds and 70 ms. That is 7 hundredths, which need their leading
    // zero: 05.7 would read as 700 ms.
    EXPECT_EQ(RaceClock::of(65'070).text(), "01:05.07");
    // Strings of fixed width sort as their times do. The strict comparison rules out rounding to
    // the nearest hundredth, which would turn 59'099 ms into 00:59.10, the same text as for 59'100
    // ms.
    EXPECT_LT(RaceClock::of(59'099).text(), RaceClock::of(59'100).text());
    EXPECT_LT(RaceClock::of(59'999).text(), RaceClock::of(60'000).text());
}

TEST_F(Results, AWonStageCountsItsTimeLightsItsStarsAndPaysWhatTheServerHolds) {
    // Taken before the race, since the server pays at its end and the checks below use the
    // difference.
    const localserver::Player before = local.player();
    // The hook changes the server's reply. Without a rival in it, the new record is the one
    // follow-up this test has to close.
    local.onReply<GM_Result>([](GM_Result& reply) {
        reply.hasRival = false;
        reply.resultValue1 = 1.5;
    });
    finishRace(PlaySetting::PointRace, 3, true);

    tap("btn_gomap");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Race) << "the buttons wait for the count";
    play(1.5);
    // The digits do not stop together: at this moment the first has settled and the sixth still
    // runs.
    EXPECT_TRUE(shows("order_play1/order_stop"));
    EXPECT_FALSE(shows("order_play6/order_stop"));
    savePicture("result_counting");

    // Exactly one star is lit when the first appears. The full three are checked after the record
    // box is closed and more time has passed.
    waitUntil([] { return litStars() > 0; });
    EXPECT_EQ(litStars(), 1U);
    closeFollowUp<PopupNewRecord>();
    play();
    savePicture("result_won");
    EXPECT_EQ(litStars(), 3U);
    EXPECT_TRUE(shows("ani_win"));
    EXPECT_FALSE(shows("wal_arsenal"));
    EXPECT_EQ(text("countryname"), "STATION1-3");
    // The counting digits have no separators, so these are taken out of the clock, the later one
    // first to keep the earlier index valid: 01:05.07 loses index 5, then index 2, and becomes
    // 010507.
    EXPECT_EQ(digits("order_play", 6), clock({"me_min2", "me_sec2", "me_ssec2"}).erase(5, 1).erase(2, 1));
    EXPECT_EQ(clock({"me_min2", "me_sec2", "me_ssec2"}), runTime.text());
    EXPECT_EQ(part("bouns01")->getChildren().size(), part("bouns02")->getChildren().size() + 1);

    const localserver::Player after = local.player();
    // The pop-up has to show what the server really added to the player.
    EXPECT_EQ(text("baseframe/money"), std::to_string(after.stars - before.stars));
    EXPECT_EQ(text("baseframe/exp"), std::to_string(after.exp - before.exp));
    expectBalancesMatch();
    tap("btn_gomap");
    waitForScene(GotoScene::CountryMap);
}

TEST_F(Results, ALostStageGivesAdviceAndNoWayOn) {
    local.onReply<GM_Result>([](GM_Result& reply) { reply.resultFlag = true; });
    finishRace(PlaySetting::PointRace, 3, false);
    play(kCountSeconds);
    // The notice, which this test brings on with resultFlag, lies over the result. The first tap
    // on btn_again must therefore do nothing until yes has closed it.
    EXPECT_TRUE(showsText(GameDefine::getInfoStr(GameDefine::InfoBonusNotice)));
    tap("btn_again");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Race) << "the notice comes first";
    tap("yes");
    play();

    savePicture("result_lost");
    EXPECT_TRUE(shows("ani_lost"));
    EXPECT_EQ(litStars(), 0U);
    EXPECT_FALSE(shows("btn_gomap"));
    EXPECT_TRUE(showsText(LanguageTextReader::share()->getTip(5)));
    expectBalancesMatch();
    tap("btn_again");
    waitForScene(GotoScene::PointLobby);
}

TEST_F(Results, EachButtonOfAStageResultLeadsItsOwnWay) {
    // With a key, btn_again goes to the stage lobby and on to the props; without one it falls back
    // to the map.
    const struct {
        const char* button;
        int keys;
        GotoScene::Id scene;
        bool toProps, garageReturns, opensCapsules;
    } cases[] = {
        {"btn_close", 1, GotoScene::CountryMap, false, false, false},
        {"btn_again", 1, GotoScene::PointLobby, true, false, false},
        {"btn_again", 0, GotoScene::CountryMap, false, false, false},
        {"wal_arsenal", 1, GotoScene::Garage, false, true, false},
        {"wal_turn_eggs", 1, GotoScene::CountryMap, false, false, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.button);
        player().actValue = static_cast<std::int16_t>(one.keys);
        showResult<PopupPointResult>({}, 2, 5);
        tap(one.button);
        waitForScene(one.scene);
        // The row after the true one expects false, so a flag that lingered would fail here.
        EXPECT_EQ(GotoScene::isDirectShowTool, one.toProps);
        // exchange reads the mark and clears it, so what one button left cannot count for the next
        // row.
        EXPECT_EQ(std::exchange(store().mapAfterEquip, 0) == 1, one.garageReturns);
        EXPECT_EQ(std::exchange(store().turnEggOnMapEnter, 0) == 1, one.opensCapsules);
    }
}

TEST_F(Results, AnEventShowsItsRankAndThenTicketLevelRecordAndRivalInOrder) {
    const support::RunningJava java{*this};
    // One point short of the next level, so a single point of experience from the race is enough
    // to rise.
    give([](auto& saved) { saved.exp = store().getUpgradeExp(saved.level) - 1; });
    GM_Result reply;
    // Keeps a copy of what the server sent, as several pop-ups are compared with it further down.
    local.onReply<GM_Result>([&](GM_Result& sent) { reply = sent; });
    finishRace(PlaySetting::EventRace, kOpenRace, true);
    play(1.5);
    savePicture("event_counting");

    // The follow-ups come one at a time, so each must be answered before the next can be waited
    // for.
    waitFor<PopupConfirm>();
    play();
    savePicture("event_ticket");
    tap("yes");

    waitFor<PopupUpgrade>();
    play();
    savePicture("level_up");
    EXPECT_EQ(text("lv_pos"), std::to_string(local.player().level));
    EXPECT_EQ(text("picon_num"), std::to_string(reply.rankValue1));
    EXPECT_EQ(text("key_num"), "MAX");
    closeFollowUp<PopupUpgrade>();

    play();
    savePicture("best_record");
    EXPECT_EQ(clock(), runTime.text());
    tap("share");
    play(0.2);
    EXPECT_TRUE(logged("Wall post"));
    closeFollowUp<PopupNewRecord>();

    // The first picture catches the animation under way; the wind and both stages are checked 2.5
    // seconds later.
    play(0.4);
    savePicture("rank_up_start");
    play(2.5);
    savePicture("rank_up");
    EXPECT_TRUE(shows("wind"));
    // The player has passed the rival, so the stages carry orders 1 and 2, with the rival's name
    // and time as the server sent them.
    EXPECT_EQ(text("my_stage/order"), "1");
    EXPECT_EQ(text("my_stage/nickname"), player().nickname);
    EXPECT_EQ(text("enimy_stage/order"), "2");
    EXPECT_EQ(text("enimy_stage/nickname"), reply.rivalData.nickname);
    EXPECT_EQ(text("enimy_stage/recordtime"), RaceClock::of(reply.rivalValue).text());
    tap("share");
    closeFollowUp<PopupRankUp>();

    play();
    savePicture("event_won");
    // Both pop-ups with a share button are closed by now, so neither may have left a delegate
    // registered.
    EXPECT_EQ(CrossFacebook::getDelegate(), nullptr);
    EXPECT_EQ(text("countryname"), LanguageTextReader::share()->getUI(76));
    EXPECT_EQ(digits("order", 4), "0001");
    EXPECT_EQ(clock(), runTime.text());
    EXPECT_EQ(text("baseframe/money"), std::to_string(reply.money));
    EXPECT_EQ(text("baseframe/pcoin"), "1");
    tap("btn_close");
    waitForScene(GotoScene::EventLobby);

    // A level's P-coins and keys come with the key state, which the lobby asks for.
    play();
    expectBalancesMatch();
}

TEST_F(Results, ALostEventShowsNoTimeAndNoRank) {
    finishRace(PlaySetting::EventRace, kOpenRace, false);
    play();
    savePicture("event_lost");
    EXPECT_TRUE(shows("ani_order3"));
    // A loss leaves the rank at 0 and the clock at zero, whatever time the player has run.
    EXPECT_EQ(digits("order", 4), "0000");
    EXPECT_EQ(clock(), "00:00.00");
    EXPECT_EQ(text("baseframe/pcoin"), "0");
    expectBalancesMatch();
}

TEST_F(Results, OnlyTheFirstThreeOfAnEventGetTheTrophy) {
    // Rank 3 is the last with ani_order1. The display has four digits, so 12345 is held at 9999
    // instead of losing a digit.
    const struct {
        int rank;
        const char* digits;
        const char* animation;
    } cases[] = {{3, "0003", "ani_order1"}, {4, "0004", "ani_order2"}, {12345, "9999", "ani_order2"}};
    for (const auto& one : cases) {
        GameResultData result;
        result.isWin = true;
        result.rank = one.rank;
        showResult<PopupPVPResult>(result, kNationalRace);
        EXPECT_EQ(digits("order", 4), one.digits);
        EXPECT_TRUE(shows(one.animation)) << one.rank;
    }
}

TEST_F(Results, AFourthEventHasNoNameToLookUp) {
    // The race now sits at index 3, behind the three places that the fixture fills. The pop-up
    // must come up all the same, which its button proves.
    std::vector<FeaturedRaceData> events(4);
    events.back().race_uid = kOpenRace;
    store().featuredRaceCache.updateDatas(events);
    showResult<PopupPVPResult>({}, kOpenRace);
    EXPECT_TRUE(shows("btn_again"));
}

TEST_F(Results, ANationalTicketIsHandedOverBeforeTheFollowUps) {
    GameResultData result;
    result.ticketKind = GameDefine::ItemNationTicket;
    result.isLevelUp = true;
    showResult<PopupPVPResult>(result, kAreaRace);
    // The result already holds the new level, but its pop-up has to wait until the ticket box is
    // answered. A no is enough to go on.
    EXPECT_FALSE(find<PopupUpgrade>());
    tap("no");
    closeFollowUp<PopupUpgrade>();
    EXPECT_TRUE(shows("btn_again"));
}

TEST_F(Results, RacingAnEventAgainChecksTicketAndKeyAndLeavesThemToTheLobby) {
    standIn({GotoScene::EventLobby});
    // No race runs here to set the type, so the test sets it.
    PlaySetting::GameRaceType = PlaySetting::EventRace;
    // The first row lacks both ticket and key and reports the ticket, so that check comes first.
    // With one key the open race lacks nothing and goes on to the props.
    const struct {
        int race, keys, lacking;
    } cases[] = {{kAreaRace, 0, GameDefine::ItemAreaTicket},
                 {kOpenRace, 0, GameDefine::ItemKey},
                 {kOpenRace, 1, GotoScene::kNone}};
    for (const auto& one : cases) {
        player().actValue = static_cast<std::int16_t>(one.keys);
        showResult<PopupPVPResult>({}, one.race);
        tap("btn_again");
        waitForScene(GotoScene::EventLobby);
        EXPECT_EQ(GotoScene::PVPError, one.lacking);
        EXPECT_EQ(GotoScene::prePVPRaceID, one.race);
        EXPECT_EQ(GotoScene::isDirectShowTool, one.lacking == GotoScene::kNone);
    }
    // Requests still on their way must arrive before the count, or a key spent by the result
    // screen could go unnoticed.
    local.settle();
    EXPECT_EQ(local.served<GM_updateAct>(), 0);
}

// The parameter says whether the player wins; the tutorial has to lead on after a loss as well.
class FirstResult : public Results, public testing::WithParamInterface<bool> {};

TEST_P(FirstResult, TheTutorialLeadsOnToThePropsStore) {
    const bool win = GetParam();
    local.onReply<GM_Result>([](GM_Result& reply) { reply.hasRival = false; });
    setTutorialStep(26);
    finishRace(PlaySetting::PointRace, 1, win);
    if (win) closeFollowUp<PopupNewRecord>();
    play(kCountSeconds + kStarSeconds);
    savePicture(win ? "result_tutorial" : "result_tutorial_lost");
    EXPECT_TRUE(showsText(LanguageTextReader::share()->getTeachText(24)));
    EXPECT_TRUE(support::handPointsAt("btn_gomap"));

    // In this step btn_again does nothing, and btn_gomap leads to the stage lobby instead of the
    // map.
    tap("btn_again");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Race);
    tap("btn_gomap");
    waitForScene(GotoScene::PointLobby);
    EXPECT_TRUE(GotoScene::isDirectShowTool);
    EXPECT_EQ(tutorialStep(), 27);
}

INSTANTIATE_TEST_SUITE_P(Results, FirstResult, testing::Bool(),
                         [](const auto& race) { return race.param ? "Won" : "Lost"; });

TEST_F(Results, TheTutorialsTicketLeadsStraightToItsRace) {
    standIn({GotoScene::EventLobby});
    setTutorialStep(36);
    finishRace(PlaySetting::EventRace, kOpenRace, true);
    waitFor<PopupConfirm>();
    play();
    savePicture("event_tutorial");
    EXPECT_TRUE(showsText(LanguageTextReader::share()->getTeachText(33)));
    EXPECT_TRUE(support::handPointsAt("yes")) << "the box's way on";
    // In an ordinary event the other follow-ups come after the ticket. Here yes goes on to the
    // lobby without the record box, with the area ticket already chosen.
    tap("yes");
    EXPECT_FALSE(find<PopupNewRecord>());
    waitForScene(GotoScene::EventLobby);
    EXPECT_EQ(GotoScene::DefualtPVPType, GameDefine::ItemAreaTicket);
    EXPECT_EQ(tutorialStep(), 37);
    expectBalancesMatch();
}

}  // namespace
