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
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Common/Unlocking.h"
#include "Screens/Friends/PopupFriend.h"
#include "Screens/Friends/PopupFriendInvite.h"
#include "Screens/Mail/PopupMail.h"
#include "Screens/Settings/PopupGameSet.h"
#include "Screens/Slot/PopupDailyMission.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Records/GameSetData.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "flash/MySpriteBatchNode.h"

namespace {
void playChime() {
    engine::Audio::shared().playEffect("sound/3good.wav");
}
}  // namespace

// Ends a drag, then offers the tap in turn to the data panel, the named buttons and the stage
// points; the first to take it ends the search. Nothing is offered while the capsule draw is open
// or a scene change has begun.
void CountryMapScene::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    lastDragPoint_.reset();
    if (DataBase::share()->isTurnEggOpen || isSwitching_) return;
    // Asked before the lock is checked, so the panel still gets its taps while a popup locks the
    // map.
    if (getMyDataPanel()->panelTouchedEnd(part, point)) return engine::logInfo("touchd");
    if (isLock() || pressButton(part->getName())) return;

    for (const auto& item : pointItems_) {
        if (item->takesTouch(part, point)) return setSelectPointID(item->getID());
    }
}

// Returns true for every name it knows, even when nothing opens, as with an empty calendar; the
// tap then does not fall through to a stage point.
bool CountryMapScene::pressButton(const std::string& name) {
    // Despite its name, this part closes nothing: it opens the daily slot.
    if (name == "close") {
        openDailySlot();
    } else if (name == "mail") {
        engine::logInfo("Open Mail");
        setTopNode(PopupMail::create(this, this, MailServerClass::singleton()));
    } else if (name == "myfriend") {
        engine::logInfo("Open Friend");
        setTopNode(PopupFriend::create(this, this, FriendServerClass::singleton()));
    } else if (name == "setting") {
        engine::logInfo("Open Setting");
        lock(PopupGameSet::create(DataBase::share()->getMyID(), this, unlocking(this)));
    } else if (name == "buy3") {
        keyPurchase_.openShop();
    } else if (name == "gopoint") {
        openEventLobby();
    } else if (name == "turnegg") {
        openCapsuleDraw();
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
    } else if (name == "gf") {
        playChime();
        engine::logInfo("DataGetter->invite_list = %zu", DataBase::share()->inviteList.size());
        lock(PopupFriendInvite::create(this, unlocking(this)));
    } else {
        return false;
    }
    return true;
}

// The first tap on an open stage selects it, the second enters it. `pointID` must belong to an
// existing item.
void CountryMapScene::setSelectPointID(int pointID) {
    using SelectType = PointItem::SelectType;
    const DataBase& store = *DataBase::share();
    // Read before the loop below, which marks the tapped stage as selected and would make a first
    // tap look like a second.
    const bool wasSelected = getPointItem(pointID)->getSelect() == SelectType::Selected;

    selectedPointID_ = pointID;
    // With the player's point at 5 and a tap on 3, stage 3 becomes Selected, 1, 2, 4 and 5 Open,
    // and 6 onwards Locked. A tapped stage 7 stays Locked, so tapping it again does not enter it.
    for (const auto& item : pointItems_) {
        if (item->getID() > store.getPointID())
            item->setSelect(SelectType::Locked);
        else
            item->setSelect(item->getID() == pointID ? SelectType::Selected : SelectType::Open);
    }
    // Comes before the return below, so that the first tap already finishes the step.
    if (pointID == 1) setFinishIfOnTutorial(maps::StepTapStage);
    if (!wasSelected) return;
    // Without at least one point to spend, the shop opens and the race settings stay untouched.
    if (store.getActValue() < 1) return keyPurchase_.openShop();

    PlaySetting::GameRaceType = PlaySetting::PointRace;
    PlaySetting::GameIsBattle = true;
    PlaySetting::GameDataInfoID = pointID;
    switchScene(GotoScene::PointLobby);
}

// The first call sets the flag and goes; later calls find it set and do nothing. `touchedEnd`
// reads the same flag.
void CountryMapScene::switchScene(int id) {
    if (!std::exchange(isSwitching_, true)) GotoScene::gotoScene(id);
}

void CountryMapScene::openEventLobby() {
    // A player exactly at the required level gets in. Below it, the tutorial step stays
    // unfinished.
    if (DataBase::share()->getMyLV() < ParameterInfo::getOpenPVPLV())
        return lock(
            PopupConfirm::createInfo(this, GameDefine::InfoEventLocked, unlocking(this), unlocking(this)));
    // First, since the lobby looks at the current step while it is built.
    setFinishIfOnTutorial(maps::StepTapEvent);
    switchScene(GotoScene::EventLobby);
}

void CountryMapScene::openCalendar() {
    const DataBase& store = *DataBase::share();
    if (!store.dayLoginCache.datas.empty())
        lock(PopupDayLogin::create(this, store.dayLoginValue, store.dayLoginCache.datas, unlocking(this)));
}

// The popup is built on the first use and kept; each opening hands it a new callback.
void CountryMapScene::openCapsuleDraw() {
    if (!capsuleDraw_) capsuleDraw_ = engine::make<PopupTurnEgg3>();
    capsuleDraw_->open(this, this, PopupSelectDlg::create(this, [this](void*, int) { updateMoney(); }));
    setTopNode(capsuleDraw_);
}

void CountryMapScene::openDailySlot() {
    wantsDailySlot_ = false;
    // Takes the place of the plain `unlocking(this)`, because the money shown must be refreshed as
    // well as the lock released.
    auto* collected = PopupMessageDlg::create(this, [this](void* slot) {
        updateMoney();
        unLock(slot);
    });
    lock(PopupDailyMission::create(this, collected));
}
