// The race from the sale to the finish banner:
//
//   sale -> ready -> play -> crush -> finish -> (RaceResult.cpp)
//                    |  ^
//              no link -> refill

#include "DataBase/DataBase.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Feedback/RaceBanners.h"
#include "Game/GameScene/Flow/RaceDocuments.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/Hud/LapGauge.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/PathMap.h"
#include "Screens/Shop/PopupGameSale.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace {

/// One of the pieces on sale; none in one race of a hundred.
const SpecialInfo* drawOffer() {
    constexpr int kRacesPerSkippedSale = 100;
    std::vector<const SpecialInfo*> offers;
    for (const auto& [id, special] : DataBase::share()->specialTable)
        if (special.type == SpecialInfo::kInPreRaceSale) offers.push_back(&special);
    // The empty test also guards the draw below, which would otherwise ask for a number out of a
    // range of 0.
    if (offers.empty() || zqLib::randTool.nextInt(kRacesPerSkippedSale) == 0) return nullptr;
    return offers[static_cast<std::size_t>(zqLib::randTool.nextInt(static_cast<int>(offers.size())))];
}

}  // namespace

// The launch flag stays set for the whole sale and is cleared by endBuySpecial, also when there is
// no offer and the race goes straight to the countdown.
void GameScene::beginBuySpecial(float /*dt*/) {
    PlaySetting::isLaunchEffect = true;
    const SpecialInfo* offer = drawOffer();
    if (!offer) {
        gotoState(ready_);
        return;
    }
    lock(PopupGameSale::create(this, PopupSelectDlg::create(this, &GameScene::popDlgFunSaleSelect),
                               offer->getID(), offer->moneyType, offer->money));
}

// Kind 0, or one the database does not know, buys nothing. A bought piece is put on the board at
// once, while the money is taken only when rec_buySpecialInGame arrives.
void GameScene::popDlgFunSaleSelect(void* popup, int kind) {
    if (kind != 0 && DataBase::share()->getSpecialInfo(kind)) {
        board_->setDonutToRandGrid(kind);
        BusinessServerClass::singleton()->send_buySpecialInGame(kind);
    }
    unLock(popup);
    // Moves on only from the sale itself, so an answer in any other state cannot send the race
    // back to the countdown.
    if (isState(buySpecial_)) gotoState(ready_);
}

void GameScene::rec_buySpecialInGame(int /*specialID*/, std::int8_t moneyType, int price) {
    DataBase::share()->useMyMoney(moneyType, price);
}

void GameScene::endBuySpecial(float /*dt*/) {
    PlaySetting::isLaunchEffect = false;
}

void GameScene::beginReady(float /*dt*/) {
    banners_->playReady([this] { gotoState(play_); });
}

void GameScene::beginPlay(float /*dt*/) {
    refreshBoardTouch();
    racers_->beginPlay();
}

void GameScene::beginPlayAfterRefill(float /*dt*/) {
    refreshBoardTouch();
    racers_->beginPlayAfterRefill();
}

// followRace must be asked first: once it has ended the race the state is already crush_, and
// going to noLink_ would undo that. The refill also waits until no launch effect is running.
void GameScene::updatePlay(float /*dt*/) {
    if (followRace() && !PlaySetting::isLaunchEffect && board_->isNeedRefill()) {
        board_->clearRecommend();
        gotoState(noLink_);
    }
}

void GameScene::endPlay(float /*dt*/) {
    board_->setTouchEnabled(false);
}

// The lead is turned into screen distance: at a rate of 2 and a width of 640, the chase music
// starts when racer 1 is more than 320 ahead. It ends only when the player has caught up, and in
// between the music stays as it is, so it does not flicker at the limit.
bool GameScene::followRace() {
    const float rivalLead = racers_->getPlayAtIndex(1)->getMoveDistance() - getMe()->getMoveDistance();
    if (rivalLead * PathMap::Data2BgRaceRate > getContentSize().width) switchBGMusic(Music::Chase);
    if (rivalLead <= 0) switchBGMusic(Music::Level);

    lapGauge_->refresh();
    hud_.updateTime(getMe()->getRunMilliseconds());
    if (isGameOver()) {
        endGame();
        return false;
    }
    if (const int laps = getMyRound(); laps != hud_.getNowRound()) {
        hud_.setNowRound(laps);
        // Laps count from 0 completed, so in a race of 3 the banner plays when the second lap is
        // done. A race of one lap shows none, as the HUD already stands at 0.
        if (laps + 1 == racers_->getLapCount()) banners_->playFinalLap();
    }
    return true;
}

void GameScene::beginNoLink(float /*dt*/) {
    board_->crush();
}

void GameScene::updateNoLink(float /*dt*/) {
    // The cars keep racing while the board is cleared and refilled, so the race may end here too.
    if (followRace() && !board_->isCrush()) gotoState(refill_);
}

void GameScene::beginRefill(float /*dt*/) {
    board_->refill();
}

void GameScene::updateRefill(float /*dt*/) {
    if (followRace() && !board_->isRefill()) gotoState(playAfterRefill_);
}

// Notes the best time from before this race; rec_ResultOK overwrites it if the server reports a
// new record.
void GameScene::endGame() {
    race_documents::letGoAtFinish();
    result_.bestTime = getMe()->getBestRecord();
    result_.isNewRecord = false;
    racers_->finishAllRacing();
    gotoState(crush_);
}

// Throw data is cleared before the crush begins. Unlike the crush in noLink_, this one leads to
// the finish and not to a refill.
void GameScene::beginCrush(float /*dt*/) {
    board_->clearThrowDonutDatas();
    board_->crush();
}

void GameScene::updateCrush(float /*dt*/) {
    if (!board_->isCrush()) gotoState(finish_);
}

void GameScene::beginFinish(float /*dt*/) {
    // Rankings count from 0, so 0 is first place.
    result_.isWin = racers_->getMyRanking() == 0;
    banners_->playFinish(result_.isWin, [this] { gotoState(requestResult_); });
}
