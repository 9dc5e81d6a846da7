/*
 * Runs races from entry to result and checks what surrounds them: the report to the server,
 * rewards and stage progress, purchases, pausing, leaving and the tutorial. A test first sets up
 * the player's record and PlaySetting, registers its reply to GM_Result with answer() where the
 * race will reach a result, and only then opens the race. rush() sends a chosen racer to the
 * finish, so the outcome is picked and not played for. Afterwards the tests read the sent
 * messages, the player's record and the PlaySetting globals.
 */
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Records/PlayerRaceData.h"
#include "Tests/Game/Race/RaceTest.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

class RaceFlow : public RaceTest {
protected:
    /// The player's record stands third, among rivals with statistics.
    void enterEventRacers() {
        PlaySetting::GameRaceType = PlaySetting::EventRace;
        // Offset 0 is the player's own record. Parts are 1 + offset * 4, which gives 5, 9, 1 and
        // 13 in list order, so a racer can be told by its parts.
        for (const int offset : {1, 2, 0, 3}) {
            auto record = std::make_unique<BattlePlayerData>();
            record->uid = player().uid + offset;
            record->lv = 1;
            record->eqCarHead = record->eqCarBody = record->eqCarTire = 1 + offset * 4;
            record->statistics.emplace().addData(5);
            PlaySetting::GameBattlePlayers.push_back(std::move(record));
        }
    }

    static bool isBusy() {
        const auto* indicator = find<PopupLoading>();
        // An indicator that does not exist counts as not busy.
        return indicator && indicator->getIsShow();
    }

    void finishRace(Player& winner) {
        rush(winner);
        waitForState("FW_RESULT");
        step();
    }
};

TEST_F(RaceFlow, AWinIsReportedPaidAndOpensTheNextStage) {
    PlayerRaceData earlier;
    // An older best time, which the race has to know at its start and to replace at its end.
    earlier.recordTime = 55000;
    store().updatePointPlayerRaceDatas(1, {earlier});
    answer<GM_Result>([](GM_Result& reply) {
        reply.moneyType = GameDefine::ItemStars;
        reply.money = 25;
        reply.exp = 7;
        reply.ticketType = GameDefine::ItemAreaTicket;
        reply.isNewRecord = true;
    });
    // A copy, since player() itself changes when the reply is paid out.
    const PlayerData before = player();
    startRace();
    EXPECT_EQ(me().getBestRecord(), 55000);
    me().addGetMoneyCount(9);
    rush(me());
    play(0.9);
    savePicture("race_final_lap");
    waitForState("FW_FINISH");
    play(1.2);
    savePicture("race_won");
    waitForState("FW_RESULT");

    const auto sent = requests<GM_Result>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(sent[0]->isWin && sent[0]->isRankFirst);
    EXPECT_EQ(sent[0]->star, 3);
    EXPECT_GE(sent[0]->gameMoney, 9) << "and those left on the board";
    NewPlayStatistics saved;
    ASSERT_TRUE(saved.readFromStorage(writable().path("newracedata.resdb")));
    EXPECT_FLOAT_EQ(saved.getAvgSpeed(), racers().getRaceLength() / sent[0]->runTime);

    // ItemStars are paid into cookie, so pmoney has to stay as it was.
    EXPECT_EQ(player().cookie, before.cookie + 25);
    EXPECT_EQ(player().pmoney, before.pmoney);
    EXPECT_EQ(player().exp, before.exp + 7);
    EXPECT_EQ(store().getPVPTicketCount(GameDefine::ItemAreaTicket), 1);
    EXPECT_EQ(player().pointID, 2);
    EXPECT_EQ(GotoScene::NextAnimatePointID, 1);
    // The player's own time is entered at the front of the cached list, and the list is marked
    // stale as well.
    const auto* cache = store().getPointPlayerRaceDatas(1);
    EXPECT_TRUE(cache->isStale());
    EXPECT_EQ(cache->datas.front()->recordTime, me().getRunMilliseconds());
    EXPECT_EQ(race->getResult().bestTime, me().getRunMilliseconds());
}

TEST_F(RaceFlow, ALossOpensNothingButMayStillRaiseTheLevel) {
    answer<GM_Result>([](GM_Result& reply) {
        reply.exp = 50;
        reply.isLevelUp = true;
        reply.newLV = 2;
    });
    startRace();
    rush(rival());
    waitForState("FW_FINISH");
    play(1.2);
    savePicture("race_lost");
    waitForState("FW_RESULT");

    const GM_Result* sent = requests<GM_Result>().at(0);
    EXPECT_FALSE(sent->isWin || sent->isRankFirst);
    EXPECT_EQ(sent->star, 0);
    EXPECT_EQ(player().pointID, 1);
    // With isLevelUp set, the player takes newLV and begins it at exp 0; the 50 from the reply is
    // not added.
    EXPECT_EQ(player().lv, 2);
    EXPECT_EQ(player().exp, 0);
}

TEST_F(RaceFlow, WinningTheLastStageLeadsBeyondIt) {
    answer<GM_Result>();
    const int last = player().pointID = store().getEndPointID();
    startRace(last);
    savePicture("race_last_stage");
    finishRace(me());
    // pointID can therefore hold an id one past the last stage, for which the table has no end
    // point to offer.
    EXPECT_EQ(player().pointID, last + 1);
}

TEST_F(RaceFlow, AnEventRaceHasFourRacersAndPaysItsWinnerAPCoin) {
    answer<GM_Result>([](GM_Result& reply) {
        reply.hasRival = true;
        reply.rivalData.nickname = "Moss";
    });
    enterEventRacers();
    // The player's stage is the one being raced, the case in which a point race would open the
    // next stage. An event must leave it at 10.
    player().pointID = 10;
    const int pcoins = player().pmoney;
    startRace(10);
    ASSERT_EQ(racers().getPlayCount(), 4);
    EXPECT_EQ(racers().getPlayAtIndex(0), &me());
    // rival() is the record with offset 2, hence 1 + 2 * 4.
    EXPECT_EQ(rival().getCarHeadID(), 9);
    play(1);
    savePicture("race_event");
    // The statistics entered for the rivals hold the figure 5, and after one second the rival has
    // gone about that far.
    EXPECT_NEAR(rival().getMoveDistance(), 5, 1.5);

    finishRace(me());
    EXPECT_EQ(requests<GM_Result>().at(0)->statistics->count, 2);
    EXPECT_EQ(player().pmoney, pcoins + 1);
    EXPECT_EQ(player().pointID, 10);
    EXPECT_EQ(race->getResult().rival.value().nickname, "Moss");
}

TEST_F(RaceFlow, APieceFromTheSaleIsOnTheBoardAndPaidForBeforeTheResult) {
    answer<GM_Result>();
    const int pcoins = player().pmoney;
    // Not startRace(), which would tap the sale away.
    enterRace();
    play(0.5);
    savePicture("race_sale");
    tap("item_buy_btn_p");
    // Takes the request without answering it. The piece must be on the board already, before
    // anything is paid.
    auto purchase = server().receive<GM_BuySpecialInGame>();
    EXPECT_EQ(countOnBoard(purchase->specialID), 1);
    play(0.8);
    savePicture("race_countdown");
    EXPECT_FALSE(fingers.playLink(3));

    waitForState("FW_PLAY");
    finishRace(me());
    play(1);
    // The result waits for the open purchase. The same message then goes back marked as a reply,
    // and only now are the 2 PCoins taken.
    EXPECT_TRUE(isBusy());
    purchase->isRequest = false;
    purchase->moneyType = GameDefine::ItemPCoins;
    purchase->price = 2;
    server().reply(*purchase);
    waitUntil([] { return !isBusy(); });
    EXPECT_EQ(player().pmoney, pcoins - 2);
}

TEST_F(RaceFlow, APurchaseThatIsNeverAnsweredDoesNotHoldUpTheNextRace) {
    answer<GM_Result>();
    // This purchase gets no reply. An open purchase keeps the result busy, as the test above
    // shows, so quitting the race has to let go of it.
    enterRace();
    tap("item_buy_btn_p");
    tap("options");
    play(0.5);
    savePicture("race_options");
    tap("quit");
    tap("yes");
    waitForScene(GotoScene::PointLobby);

    startRace();
    finishRace(me());
    EXPECT_FALSE(isBusy());
}

TEST_F(RaceFlow, ARaceCanBeRunAgainInPlace) {
    answer<GM_Result>();
    startRace();
    finishRace(me());
    // Calls the dialog's handler directly. The same scene starts over, so race still points to it.
    race->popDlgFunResult_Select(nullptr, 0);
    waitForState("FW_PLAY");
    EXPECT_LT(me().getMoveDistance(), 1);
    EXPECT_FALSE(shows("win"));
    EXPECT_TRUE(board().isSettled());
}

TEST_F(RaceFlow, ThePlayerRacesEvenWhenTheServerLeftThemOut) {
    enterEventRacers();
    // The records keep the uids they were given, so none matches the player any more. There are
    // still four racers, which means the player takes a place among them and does not come as a
    // fifth.
    player().uid += 100;
    store().tutorial->initTutorialProps();
    enterRace();
    EXPECT_EQ(racers().getPlayCount(), 4);
    EXPECT_EQ(me().getUID(), player().uid);
    EXPECT_EQ(PlaySetting::MyUseToolIDs, (std::vector{11, 12, 13}));
    // The tutorial's props are handed over to the race's tools, not copied.
    EXPECT_TRUE(store().tutorial->getTutorialProps().empty());
}

TEST_F(RaceFlow, PausingFreezesTheRacersAndLocksTheBoard) {
    startRace();
    ASSERT_TRUE(fingers.playLink(4, NormalDonutType::Speed));
    tap("btn_pause");
    const std::tuple before(me().getRunTime(), me().getMoveDistance(), rival().getMoveDistance());
    play(2);
    savePicture("race_paused");
    EXPECT_FALSE(fingers.playLink(3));
    EXPECT_EQ(std::tuple(me().getRunTime(), me().getMoveDistance(), rival().getMoveDistance()), before);

    tap("no");
    EXPECT_TRUE(fingers.playLink(3));
    // The links before and after the pause make two: the one refused in between did not count, and
    // the pause did not break the combo.
    EXPECT_EQ(me().getCombo(), 2);
    tap("btn_pause");
    tap("yes");
    waitForScene(GotoScene::CountryMap);
}

TEST_F(RaceFlow, LeavingDuringAnEffectLeavesNothingBehind) {
    for (const int kind : {NormalDonutType::Bear, NormalDonutType::FuelTank, NormalDonutType::Bomb}) {
        startRace();
        // In the second and third round this also shows that the flag of the effect cut short
        // before was cleared.
        EXPECT_FALSE(PlaySetting::isLaunchEffect);
        ASSERT_TRUE(fingers.playLink(4));
        settle();
        race->throwNewDonutWithID(NormalDonutType::Cross);
        board().setDonutToRandGrid(kind);
        ASSERT_TRUE(fingers.tapSpecial());
        // Leaves right after the tap, while the special still runs. The two seconds that follow
        // give late callbacks time to show themselves, and race must have turned null by then.
        open(GotoScene::CountryMap);
        play(2);
        EXPECT_FALSE(race) << "the scene is still held";
        EXPECT_EQ(BusinessServerClass::singleton()->getDelegate(), nullptr);
    }
}

TEST_F(RaceFlow, AMissingStageOrTrackLeadsBackWithAMessage) {
    expectError("racepath_77");
    allowError("path");
    const_cast<PointInfo*>(store().getPointInfo(2))->pathResID = 77;
    // Stage 999 has no entry in the table; stage 2 has one, but its path now names a resource that
    // cannot be found.
    for (const int stage : {999, 2}) {
        enterRace(stage);
        play(1);
        EXPECT_TRUE(showsText("cannot be started"));
        tap("yes");
        waitForScene(GotoScene::CountryMap);
    }
    EXPECT_EQ(player().pointID, 1);
}

TEST_F(RaceFlow, TheTutorialRunsFromItsFirstStepToTheMap) {
    setTutorialStep(7);
    PlaySetting::GameCountryID = 2;
    enterRace();
    // Checked straight after entry: the tutorial begins with neither sale nor countdown.
    EXPECT_EQ(state(), "FW_PLAY");

    // The loop variable hides the fixture's step(), so time is moved with play() in here.
    for (int step = 1; step <= 13; ++step) {
        waitUntil([step] { return tutorialStep() == step; }, "step " + std::to_string(step), 10);
        play(step == 2 ? 1.3 : 0.5);
        savePicture("race_tutorial_" + std::to_string(step));
        if (step == 11) rush(rival());

        // These three turn pieces are part of no lesson.
        const int combo = me().getCombo();
        drag({cell(0, 4), cell(1, 4), cell(0, 5)});
        // The combo may run out by itself meanwhile, so less is allowed; a rise would mean that
        // the drag was taken as a link.
        EXPECT_LE(me().getCombo(), combo) << "step " << step;

        if (const engine::Node* hand = race->getTutorialArrow()) {
            // Some lessons begin at the board's first column, at the screen's left edge.
            const engine::Rect box{CommonFunc::getWorldPosition(hand) - hand->getContentSize().center(),
                                   hand->getContentSize()};
            EXPECT_GE(box.minX(), 0) << "step " << step;
            EXPECT_LE(box.maxX(), engine::Stage::shared().size().width) << "step " << step;
        }
        // A lesson with a grid to link is finished by a move, the others by tapping the message.
        if (board().getFirstLinkGridOnTutorial(step))
            ASSERT_TRUE(fingers.playMove(4)) << "step " << step;
        else
            tap(race->getTutorialMessage()->getPosition());
    }
    waitForScene(GotoScene::CountryMap);
    EXPECT_EQ(tutorialStep(), 14);
    EXPECT_EQ(PlaySetting::GameCountryID, 1);
}

using TransitionCover = support::GameTest;

TEST_F(TransitionCover, BecomesACardWithOneCar) {
    auto* cover = TransationLoadindLayer::createAddToNode(scene(), 100);
    cover->initBeatInfo("First", "Beat somebody", 1, 1, 1);
    // Filling the card again must replace the first car, not add a second one beside it.
    cover->initBeatInfo(store().getPointInfo(24)->getRaceName(), "Beat Goldie for the crown", 18, 18, 18);
    cover->play();
    play(0.5);
    savePicture("race_card");
    EXPECT_EQ(text("playername"), "Beat Goldie for the crown");
    EXPECT_EQ(text("win"), "Win the race!");
    EXPECT_EQ(part("car_pos")->getChildren().size(), 1U);

    cover->close();
    EXPECT_FALSE(shows("pointname"));
}

}  // namespace
