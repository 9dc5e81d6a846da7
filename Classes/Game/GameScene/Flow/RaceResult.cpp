// The end of a race: the report to the server, and what its reply gives the player.

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/PathMap.h"
#include "Game/GameScene/View/RaceLayer.h"
#include "Screens/Results/PopupNewRecord.h"
#include "Screens/Results/PopupPVPResult.h"
#include "Screens/Results/PopupPointResult.h"
#include "Screens/Results/RaceClock.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Records/PlayerRaceData.h"
#include "Toolkit/Popups/PopupLoading.h"

namespace {

bool isEventRace() {
    return PlaySetting::GameRaceType == PlaySetting::EventRace;
}

// The average speed of this race goes in first (3000 covered in 60 seconds adds 50), then the
// player's stored record. The sum is written to disk before it is returned, so the local file
// exists even if the server never answers.
NewPlayStatistics saveStatistics(const Player& me, float raceLength) {
    NewPlayStatistics statistics;
    statistics.addData(raceLength / me.getRunTime());
    engine::logInfo("db record=======");
    statistics.addStatistics(me.getDBRecord());
    engine::logInfo("update record=======");
    statistics.writeToStorage(engine::files::writableDirectory() + "newracedata.resdb");
    return statistics;
}

/// Winning the farthest stage opens the next one. After the last, the player stands one beyond it.
void openStageAfter(int wonID) {
    DataBase& store = *DataBase::share();
    PlayerData* player = store.getPlayerData();
    // Replaying an earlier stage leaves the progress alone, since only the stage the player stands
    // on passes this test.
    if (!player || player->pointID != wonID) return;

    GotoScene::NextAnimatePointID = wonID;
    // Kept only if the loop finds no later stage. With ids 10, 12 and 15, winning 12 first sets
    // 13, then the loop replaces it with 15; winning 15 leaves 16.
    player->pointID = wonID + 1;
    // Takes the first larger id it meets, so the result is the next stage only while the table
    // iterates in ascending order.
    for (const auto& [id, stage] : store.pointTable) {
        if (id <= wonID) continue;
        player->pointID = id;
        break;
    }
}

}  // namespace

// Settles what the race itself can tell, sends it, and then waits: the state has no update, and
// rec_ResultOK is what moves on from it.
void GameScene::beginRequestResult(float /*dt*/) {
    DataBase& store = *DataBase::share();
    const Player& me = *getMe();
    const bool isWon = result_.isWin;
    const NewPlayStatistics statistics = saveStatistics(me, racers_->getRaceLength());

    result_.stars = GameResultData::starsFor(isWon, me.getRunTime());
    result_.money = me.getGameMoney();
    // The coin for a won event race is added at once, apart from the money that the reply brings.
    if (isWon && isEventRace()) store.addMyMoney(GameDefine::ItemPCoins, 1);
    // Marks the cached records of this stage as not loaded from the server, since this race may
    // change them.
    if (auto* cache = store.getPointPlayerRaceDatas(stage_->getID())) cache->setIsLoadFromServerOK(false);

    // A negative run time is sent as 0. The statistics are passed by address and live until this
    // method returns.
    PlayerServerClass::singleton()->send_Result(PlaySetting::GameRaceType, stage_->getID(),
                                                std::max(me.getRunTime(), 0.0F), isWon, result_.money, isWon,
                                                static_cast<std::int8_t>(result_.stars), &statistics);
    // Progress moves without waiting for the reply. An event race never opens a stage.
    if (isWon && !isEventRace()) openStageAfter(stage_->getID());
    busy_->start(this, this);
}

// The reply's money replaces the amount the race had counted. Everything is copied before
// storeRecord, which reads result_ and not the reply, and before the state changes to the one that
// shows it.
void GameScene::rec_ResultOK(const GM_Result* reply) {
    // One that comes at any other time answers an earlier race, or has been paid out already.
    if (!isState(requestResult_)) return;

    result_.moneyType = reply->moneyType;
    result_.money = reply->money;
    result_.ticketKind = reply->ticketType;
    result_.exp = reply->exp;
    result_.rank = reply->pvpRank;
    result_.isNewRecord = reply->isNewRecord;
    result_.moneyBonusRate = reply->resultValue1;
    result_.expBonusRate = reply->resultValue2;
    result_.hasRival = reply->hasRival;
    result_.rival = reply->hasRival ? std::optional(reply->rivalData) : std::nullopt;
    result_.rivalTime = reply->rivalValue;
    result_.isLevelUp = reply->isLevelUp;
    result_.levelUpRewardA = reply->rankValue1;
    result_.levelUpRewardB = reply->rankValue2;
    // Without a new record, bestTime keeps the earlier best that endGame put there.
    if (result_.isNewRecord) result_.bestTime = getMe()->getRunMilliseconds();
    resultHasNotice_ = reply->resultFlag;

    takeRewards(*reply);
    storeRecord();
    gotoState(showResult_);
}

// On a level-up the experience restarts at 0 and the level is the server's, so the reply's exp is
// not added. Money and one ticket are given either way.
void GameScene::takeRewards(const GM_Result& reply) {
    DataBase& store = *DataBase::share();
    store.addMyMoney(reply.moneyType, reply.money);
    store.addPVPTicket(reply.ticketType, 1);
    if (!reply.isLevelUp) {
        store.addMyExp(reply.exp);
    } else if (PlayerData* player = store.getPlayerData()) {
        player->exp = 0;
        player->lv = reply.newLV;
    }
}

// An event race is stored only when won. For other races just the last cached entry gets the new
// time; with no cache or an empty one nothing is written.
void GameScene::storeRecord() {
    DataBase& store = *DataBase::share();
    if (isEventRace()) {
        if (result_.isWin)
            store.updateMyPVPData(stage_->getID(), result_.rank, result_.isNewRecord, result_.bestTime,
                                  result_.stars);
        return;
    }
    auto* cache = store.getPointPlayerRaceDatas(stage_->getID());
    if (result_.isNewRecord && cache && !cache->datas.empty())
        cache->datas.back()->recordTime = static_cast<int>(result_.bestTime);
}

// The arguments do not matter here; the arrival of the list just closes the busy pop-up, if it has
// been created yet.
void GameScene::rec_GiftList(std::int8_t /*mode*/, const std::vector<int>& /*friendIDs*/, int /*friendID*/) {
    if (busy_) busy_->close();
}

void GameScene::beginResult(float /*dt*/) {
    // The result shows the player's money, so a piece from the sale must be paid for first.
    if (BusinessServerClass::singleton()->getSendCount() > 0) {
        // Entering the same state again repeats the check until no purchase is outstanding. The
        // busy pop-up is not closed on this path.
        gotoState(showResult_);
        return;
    }
    busy_->close();
    auto* delegate = PopupSelectDlg::create(this, &GameScene::popDlgFunResult_Select);
    if (isEventRace()) {
        lock(PopupPVPResult::create(stage_->getID(), result_, this, racers_.get(), delegate,
                                    resultHasNotice_));
    } else {
        lock(PopupPointResult::create(stage_->getCountryID(), stage_->getPointsID(), result_, this,
                                      racers_.get(), delegate, resultHasNotice_));
    }
}

void GameScene::beginNewRecord(float /*dt*/) {
    busy_->close();
    const RaceClock time = RaceClock::of(getMe()->getRunMilliseconds());
    lock(PopupNewRecord::create(time.minutes, time.seconds, time.hundredths, this,
                                PopupSelectDlg::create(this, &GameScene::popDlgFunNewRecord_Select)));
}

void GameScene::popDlgFunNewRecord_Select(void* popup, int /*choice*/) {
    unLock(popup);
    gotoState(showResult_);
}

// Puts the board, HUD and racers back to their start before the view is laid out again from them.
// The race then resumes at the countdown, so there is no second sale, and no part is rebuilt.
void GameScene::popDlgFunResult_Select(void* popup, int /*choice*/) {
    unLock(popup);
    board_->reset();
    hud_.setNowRound(0);
    hud_.updateTime(0);
    racers_->reset();
    // The player is taken off the count, so four racers give 3.
    view_->randRaceMap(track_->getRealPathLength(), racers_->getPlayCount() - 1);
    view_->initAllPosition();
    view_->initPlayCars();
    gotoState(ready_);
}
