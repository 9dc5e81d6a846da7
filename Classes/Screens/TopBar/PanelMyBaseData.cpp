/*
 * Copies the player's record from the data store into the text fields and level bar of the bound
 * document, and opens the shop over that document's parent. A tap on a buy button creates the shop
 * with a close delegate made in the constructor. A host that can lock stays locked until that
 * delegate is called, which unlocks it and shows the money again. One flag keeps a second shop
 * from opening meanwhile.
 */
#include "Screens/TopBar/PanelMyBaseData.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Screens/Shop/PopupShop2.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"
#include "flash/TextItem.h"

namespace {

void showNumber(flash::TextItem* field, int number) {
    if (field) field->setString(std::to_string(number));
}

}  // namespace

PanelMyBaseData::PanelMyBaseData() {
    initPopupDlg();
}

void PanelMyBaseData::initPopupDlg() {
    shopClosed_ = PopupMessageDlg::create(this, &PanelMyBaseData::popupShop_Close);
}

void PanelMyBaseData::load(flash::FlashItem* item) {
    host_ = item ? item->getParent() : nullptr;
    if (!item) return;
    expText_ = item->findTextItem("exp");
    levelText_ = item->findTextItem("lvnum");
    pCoinText_ = item->findTextItem("pmoney");
    gameCoinText_ = item->findTextItem("gamemoney");
    levelBar_ = item->findSymbol("lv_bar");
    if (levelBar_) levelBar_->gotoAndStop(0);

    const flash::OptionalLookup optional;
    if (auto* unused = item->findSymbol("exp_bar")) unused->setShow(false);
}

void PanelMyBaseData::updateAll() {
    const PlayerData* player = DataBase::share()->getPlayerData();
    if (!player) return;
    setExp(player->exp);
    setLV(player->lv);
    updateMoney();
}

void PanelMyBaseData::updateMoney() {
    const PlayerData* player = DataBase::share()->getPlayerData();
    setPCoin(player ? player->pmoney : 0);
    setGameCoin(player ? player->cookie : 0);
}

void PanelMyBaseData::setExp(int exp) {
    if (!levelBar_) return;
    const DataBase* store = DataBase::share();
    // Without a player there is no level to look up, so the highest one stands in.
    const int need = store->getUpgradeExp(store->getPlayerData() ? store->getMyLV() : store->getMaxLV());
    // A level that needs no experience counts as full. With 200 needed, 50 gained and a bar of 100
    // frames, the bar goes to frame 25 and the text reads 25%.
    const int frames = levelBar_->getTotalFrames();
    // In whole numbers, since 29 of 100 would come out as 28 in floats.
    const auto filled =
        static_cast<int>(need > 0 ? std::int64_t{std::clamp(exp, 0, need)} * frames / need : frames);

    // A full bar makes filled equal to the frame count, but frames count from 0, so the last one
    // is one less.
    levelBar_->setFrame(std::min(filled, frames - 1));
    levelBar_->stopAll(false);
    if (expText_) expText_->setString(std::to_string(filled) + "%");
}

void PanelMyBaseData::setLV(int level) {
    showNumber(levelText_, level);
}

void PanelMyBaseData::setPCoin(int amount) {
    showNumber(pCoinText_, amount);
}

void PanelMyBaseData::setGameCoin(int amount) {
    showNumber(gameCoinText_, amount);
}

bool PanelMyBaseData::panelTouchedEnd(flash::MySpriteBatchNode* node, engine::Point /*point*/) {
    const bool wantsPCoins = node->getName() == "buy1";
    // Without a document there is no host to open the shop over.
    if (!host_ || shopIsOpen_ || (!wantsPCoins && node->getName() != "buy2")) return false;

    engine::Node* shop =
        PopupShop2::create(wantsPCoins ? PopupShop2::PCoinPage : PopupShop2::StarPage, host_, shopClosed_);
    // The host may be either of these types or neither, so each cast decides whether its step
    // applies.
    if (auto* menu = dynamic_cast<HideCoverLayer*>(host_)) menu->setTopNode(shop);
    if (auto* lock = dynamic_cast<LockClass*>(host_)) lock->lock(shop);
    shopIsOpen_ = true;
    return true;
}

void PanelMyBaseData::popupShop_Close(void* popup) {
    if (auto* lock = dynamic_cast<LockClass*>(host_)) lock->unLock(popup);
    updateMoney();
    shopIsOpen_ = false;
}
