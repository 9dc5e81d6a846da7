// What a tap on the country map opens.
#include <utility>

#include "DataBase/DataBase.h"
#include "DataBase/ParameterInfo.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "FrontEnd/Notices/PopupDayLogin.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Settings/PopupGameSet.h"
#include "Screens/Shop/PopupKeyShop.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Messages/PlayerMessages.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "ZQLib/CommonFunc.h"
#include "flash/MySpriteBatchNode.h"

namespace {
void playChime() {
    engine::Audio::shared().playEffect("sound/3good.wav");
}
}  // namespace

void CountryMapScene::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    lastDragPoint_.reset();
    if (DataBase::share()->isTurnEggOpen || isSwitching_) return;
    if (getMyDataPanel()->panelTouchedEnd(part, point)) return engine::logInfo("touchd");
    if (isLock() || pressButton(part->getName())) return;

    for (const auto& item : pointItems_) {
        if (item->takesTouch(part, point)) return setSelectPointID(item->getID());
    }
}

bool CountryMapScene::pressButton(const std::string& name) {
    if (name == "setting") {
        engine::logInfo("Open Setting");
        lock(PopupGameSet::create(DataBase::share()->getMyID(), this, unlocking()));
    } else if (name == "buy3") {
        openKeyShop();
    } else if (name == "gopoint") {
        openEventLobby();
    } else if (name == "btn_car") {
        switchScene(GotoScene::Garage);
    } else if (name == "world_button") {
        setFinishIfOnTutorial(maps::StepTapWorld);
        switchScene(GotoScene::WorldMap);
    } else if (name == "Mission") {
        playChime();
        missionPanel_.toggle();
        setFinishIfOnTutorial(maps::StepTapMission);
    } else if (name == "day_button") {
        playChime();
        openCalendar();
    } else {
        return false;
    }
    return true;
}

void CountryMapScene::setSelectPointID(int pointID) {
    using SelectType = PointItem::SelectType;
    const DataBase& store = *DataBase::share();
    const bool wasSelected = getPointItem(pointID)->getSelect() == SelectType::Selected;

    selectedPointID_ = pointID;
    for (const auto& item : pointItems_) {
        if (item->getID() > store.getPointID())
            item->setSelect(SelectType::Locked);
        else
            item->setSelect(item->getID() == pointID ? SelectType::Selected : SelectType::Open);
    }
    if (pointID == 1) setFinishIfOnTutorial(maps::StepTapStage);
    if (!wasSelected) return;
    if (store.getActValue() < 1) return openKeyShop();

    PlaySetting::GameRaceType = PlaySetting::PointRace;
    PlaySetting::GameIsBattle = true;
    PlaySetting::GameDataInfoID = pointID;
    switchScene(GotoScene::PointLobby);
}

void CountryMapScene::switchScene(int id) {
    if (!std::exchange(isSwitching_, true)) GotoScene::gotoScene(id);
}

PopupMessageDlg* CountryMapScene::unlocking() {
    return PopupMessageDlg::create(this, [this](void* popup) { unLock(popup); });
}

void CountryMapScene::openEventLobby() {
    if (DataBase::share()->getMyLV() < ParameterInfo::getOpenPVPLV())
        return lock(PopupConfirm::createInfo(this, GameDefine::InfoEventLocked, unlocking(), unlocking()));
    // First, since the lobby looks at the current step while it is built.
    setFinishIfOnTutorial(maps::StepTapEvent);
    switchScene(GotoScene::EventLobby);
}

void CountryMapScene::openCalendar() {
    const DataBase& store = *DataBase::share();
    if (!store.dayLoginCache.datas.empty())
        lock(PopupDayLogin::create(this, store.dayLoginValue, store.dayLoginCache.datas, unlocking()));
}

void CountryMapScene::openIsNoKey() {
    auto* accepted = PopupMessageDlg::create(this, [this](void* box) {
        openKeyShop();
        unLock(box);
    });
    lock(PopupConfirm::createKeyNotEnough(this, accepted, unlocking()));
}

void CountryMapScene::openKeyShop() {
    if (!keyShop_) {
        keyShop_ = engine::make<PopupKeyShop>();
        keyShop_->loading = PopupLoading::create(this);
        keyShop_->beginSelectDlg = PopupSelectDlg::create(this, [this](void*, int selection) {
            if (selection == PopupKeyShop::Buy) buyKeys();
        });
        keyShop_->endSelectDlg = PopupSelectDlg::create(this, [this](void*, int) { unLock(keyShop_.get()); });
    }
    if (isLock(keyShop_.get())) return;
    CommonFunc::addToParentTop(keyShop_, this);
    keyShop_->open();
    lock(keyShop_.get());
}

void CountryMapScene::buyKeys() {
    const auto giveUp = [this](void* box) {
        unLock(box);
        updateMoney();
        keyShop_->rec_updateKey(1);
    };
    if (auto* box = PopupNoMoney::isEnoughMoneyAndCreate(this, PopupConfirmDlg::create(this, giveUp, giveUp),
                                                         GameDefine::ItemPCoins, PopupKeyShop::kPrice))
        return lock(box);

    const DataBase& store = *DataBase::share();
    PlayerServerClass::singleton()->send_updateAct(GM_updateAct::kBuyKeys, PopupKeyShop::kPrice,
                                                   store.getMyMoney(GameDefine::ItemPCoins), 0,
                                                   static_cast<std::int16_t>(store.getActValue()));
}
