// From the start button to the race.

#include "DataBase/DataBase.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Lobby/RaceLobby.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/Shop/KeyPurchase.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Toolkit/Popups/PopupLoading.h"

// Writes the race on show into PlaySetting, so the start follows the page that was open at this
// moment. The lobby stays locked until onPropsSelected releases the store.
PropsScene* RaceLobby::openPropsStore() {
    const PointInfo* stage = shownStage();
    if (!stage) return nullptr;
    PlaySetting::GameRaceType = raceType_;
    PlaySetting::GameIsBattle = true;
    PlaySetting::GameDataInfoID = stage->getID();

    PropsScene* store = PropsScene::createLayer(PopupSelectDlg::create(this, &RaceLobby::onPropsSelected));
    lock(store);
    addChildTopAndHideConver(store);
    return store;
}

void RaceLobby::onPropsSelected(void* store, int selection) {
    // A start brings up busy_ before the store's lock is released. Any other choice just releases
    // the lock.
    if (selection == PropsScene::Start) sendEndRequestToServer();
    unLock(store);
}

void RaceLobby::sendEndRequestToServer() {
    // exchange returns the old value and sets the flag, so the first call alone gets through and a
    // repeated start sends nothing.
    if (std::exchange(endRequestSent_, true)) return;
    PlaySetting::ClearGameBattlePlayers();
    busy_->start(this, this);
    requestRace();
}

void RaceLobby::rec_RequestTrailPlayer(const GM_BattleData* reply) {
    PlaySetting::ClearGameBattlePlayers();
    for (const BattlePlayerData& racer : reply->players)
        PlaySetting::GameBattlePlayers.push_back(std::make_unique<BattlePlayerData>(racer));
    // The props are charged once the racers are stored. The list is sent even when it is empty,
    // because the reply is what leads on to the key.
    if (endRequestSent_) PlayerServerClass::singleton()->send_UseTools(PlaySetting::MyUseToolIDs);
}

void RaceLobby::rec_UseTools(const std::vector<int>& toolIDs, int stars, int pCoins) {
    DataBase* store = DataBase::share();
    // The server's list replaces the player's choice, so the race uses the props that were
    // confirmed.
    PlaySetting::MyUseToolIDs = toolIDs;
    for (const int id : toolIDs)
        store->useTool(id);
    store->useMyMoney(GameDefine::ItemStars, stars);
    store->useMyMoney(GameDefine::ItemPCoins, pCoins);
    // Comes after the deductions above, because spendKey sends the coin balance from the data
    // store.
    if (endRequestSent_) spendKey();
}

void RaceLobby::spendKey() {
    if (std::exchange(keySpendSent_, true)) return;
    const DataBase* store = DataBase::share();
    PlayerServerClass::singleton()->send_updateAct(GM_updateAct::kSpendKey, 0,
                                                   store->getMyMoney(GameDefine::ItemPCoins), 1,
                                                   static_cast<std::int16_t>(store->getActValue()));
}

void RaceLobby::rec_GetplayerAct(int kind, int keys, int pCoins, int /*secondsToNextKey*/) {
    KeyPurchase::storeReply(keys, pCoins);
    if (shown_) updateMoney();

    // The order of the tests matters: switchedToRace_ is set just when the first two let the reply
    // through. A reply about bought keys stops at the second test and leaves the flag clear for
    // the key's own reply.
    if (!keySpendSent_ || kind != GM_updateAct::kSpendKey || std::exchange(switchedToRace_, true)) return;
    PlaySetting::GameRaceType = raceType_;
    GotoScene::gotoScene(GotoScene::Race);
}
