/*
 * Takes the player from the start of the game to the point where play resumes, through log-in,
 * fetching and notices. Server replies only store their data and set flags; `update` looks at the
 * flags each frame and enters the next state. While a log-in layer exists, the scene is the parent
 * that hears the connection and log-in replies and passes them on to it. `IsLoginOK`, set once the
 * game settings are in, lets a scene built later skip the log-in.
 */
#include "FrontEnd/Login/LoginScene.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/Login/LoginLayer.h"
#include "FrontEnd/Login/ResumePoint.h"
#include "FrontEnd/Notices/PopQueueLayer.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

namespace {

/// One log-in scene may fade into another, so the one that leaves need not be the last.
int scenesRunning = 0;

int advertCount() {
    return static_cast<int>(DataBase::share()->gameSetLists[DataBase::kAdvertList].size());
}

}  // namespace

engine::Scene* LoginScene::scene() {
    // Before the base is built, since its top bar reads the tables.
    DataBase::share()->init();
    return GameUISetting::sceneOf(engine::make<LoginScene>());
}

LoginScene::LoginScene() : notices_(PopQueueLayer::create()), loading_(PopupLoading::create(this)) {
    addChild(notices_);
    notices_->setVisible(false);
    getTopBar()->setVisible(false);
    scheduleUpdate();

    // After a long absence the player logs in again even so. When the log-in is skipped, no layer
    // registers the scene for player replies, so it does this itself.
    if (IsLoginOK && !DataBase::share()->isLongAbsence) {
        PlayerServerClass::singleton()->setDelegate(this);
        gotoState(State::Fetching);
    } else {
        gotoState(State::LoggingIn);
    }
}

void LoginScene::onEnter() {
    HideCoverLayer::onEnter();
    // While one log-in scene fades into another the count goes 1, 2, 1, and the flag stays true
    // throughout. It turns false only when the last scene leaves and the count is 0.
    TimeoutHandle::isInLoginScene = ++scenesRunning > 0;
}

void LoginScene::onExit() {
    TimeoutHandle::isInLoginScene = --scenesRunning > 0;
    // A scene that has left must not be handed a late reply with the game settings.
    GameSetServerHandle::singleton()->removeDelegate(this);
    HideCoverLayer::onExit();
}

void LoginScene::gotoState(State state) {
    // Stored before the entry work, the other way round from `LoginLayer`, so a state entered from
    // within that work would be the one to last.
    state_ = state;
    switch (state) {
        case State::LoggingIn: openLoginLayer(); break;
        case State::Fetching:
            getTopBar()->setVisible(true);
            getMyDataPanel()->updateAll();
            sendCommonInfo();
            break;
        case State::ShowingNotices: showNotices(); break;
        case State::Ready: notices_->setVisible(false); break;
        case State::Leaving: gotoResumePoint(); break;
    }
}

void LoginScene::update(float dt) {
    HideCoverLayer::update(dt);
    switch (state_) {
        case State::LoggingIn:
            // The settings are requested only after the player's record has arrived, so this flag
            // also means the log-in got through, even if its layer has yet to close.
            if (hasGameSet_) gotoState(State::Fetching);
            break;
        case State::Fetching:
            // The calendar and the tutorial state may arrive in either order; both are needed to
            // go on.
            if (!hasCalendar_ || !hasTutorialState_) break;
            loading_->close();
            // Without an advert the calendar is left for the country map's button.
            gotoState(advertCount() > 0 ? State::ShowingNotices : State::Ready);
            break;
        case State::ShowingNotices:
            if (notices_->getMSGQueueSize() == 0) gotoState(State::Ready);
            break;
        // Leaving is entered once and then does nothing here, so `gotoResumePoint` is not called
        // again in later frames.
        case State::Ready: gotoState(State::Leaving); break;
        case State::Leaving: break;
    }
}

// `open` has to come before the report of a connection, since it ends by storing UseRealServer and
// would overwrite Connected.
void LoginScene::openLoginLayer() {
    login_ = LoginLayer::create();
    login_->open(this, PopupMessageDlg::create(this, &LoginScene::dlgFunLoginClose));
    login_->setPosition(0, 0);
    // The client connects by itself with the first request, so the chooser need not wait for it.
    login_->fun_cltDelg_actionWhenConnectOK();
}

void LoginScene::dlgFunLoginClose(void* /*sender*/) {
    // The layer may close before or after the settings arrive, and the indicator covers the rest
    // of the wait. In a later state nothing would close it, as `update` does so only on the way
    // out of Fetching. The comparison relies on the order in which the states are declared.
    if (state_ <= State::Fetching) loading_->start();
    engine::logInfo("close login");
}

void LoginScene::sendCommonInfo() {
    PlayerServerClass::singleton()->send_getDayLoginData();
    // Cleared before the request, so that only a reply to this one lets Fetching end.
    hasTutorialState_ = false;
    TeachingServerClass::singleton()->setDelegate(this);
    TeachingServerClass::singleton()->send_TeachingState(0);
}

// The calendar may already be in the queue, from `rec_GetDayLoginDataOK`. Advert positions count
// from 1, so three adverts are pushed as 1, 2 and 3, and the queue starts once all are in.
void LoginScene::showNotices() {
    notices_->setVisible(true);
    for (int position = 1; position <= advertCount(); ++position)
        notices_->pushActADMsg(position);
    notices_->schedulePopMsgQuene();
}

void LoginScene::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    getMyDataPanel()->panelTouchedEnd(part, point);
}

void LoginScene::disableSymbolItem(const std::string& name) const {
    // A missing backdrop or symbol is passed over. The symbol is made transparent and stays in
    // place.
    if (flash::SymbolItem* symbol = backdrop ? backdrop->findSymbol(name) : nullptr) symbol->setOpacity(0);
}

void LoginScene::cltDelg_actionWhenConnectOK() {
    if (login_) login_->fun_cltDelg_actionWhenConnectOK();
}

void LoginScene::cltDelg_actoinWhenConnectTimeout() {
    // The failure handlers are static and could run without a layer. The check keeps a scene that
    // skipped the log-in from raising their complaints.
    if (login_) LoginLayer::fun_cltDelg_actoinWhenConnectTimeout();
}

void LoginScene::cltDelg_actionWhenInternetMaybeErr() {
    if (login_) LoginLayer::fun_cltDelg_actionWhenInternetMaybeErr();
}

void LoginScene::cltDelg_actionWhenDisconnect() {
    if (login_) LoginLayer::fun_cltDelg_actionWhenDisconnect();
}

void LoginScene::rec_requestNewAccountOK(int accountKind, const char* account, const char* password) {
    if (login_) LoginLayer::fun_rec_requestNewAccountOK(accountKind, account, password);
}

void LoginScene::rec_LoginOK(const GM_Login* reply) {
    if (login_) login_->fun_rec_LoginOK(*reply);
}

void LoginScene::rec_LoginFailed(int result) {
    if (login_) login_->fun_rec_LoginFailed(result);
}

// The layer stores the record first, then the settings are requested, with or without a layer.
void LoginScene::rec_InitPlayerDataOK(const GM_InitData* reply) {
    if (login_) login_->fun_rec_InitPlayerDataOK(*reply);
    GameSetServerHandle::singleton()->setDelegate(this);
    GameSetServerHandle::singleton()->send_getGameSet();
}

void LoginScene::rec_GameSet(const GameSetLists& lists, float moneyRate, const std::string& text) {
    DataBase& store = *DataBase::share();
    store.gameSetLists = lists;
    store.moneyRate = moneyRate;
    store.gameSetText = text;
    engine::logInfo("tset = %s", text.c_str());
    // Set after the tables are stored, because the states that follow count the adverts in them.
    hasGameSet_ = true;
    // Set here and not at the log-in reply, so a later scene skips the log-in only when the
    // settings are there too.
    IsLoginOK = true;
}

void LoginScene::rec_GetDayLoginDataOK(bool isReceived, int day, const std::vector<DayData>& days) {
    DataBase& store = *DataBase::share();
    store.dayLoginCache.updateDatas(days);
    store.dayLoginValue = day;
    // Queued only if today's reward has not been received. It stays out of sight until
    // ShowingNotices makes the queue visible.
    if (!isReceived) notices_->pushDayLoginMsg(day, days);
    hasCalendar_ = true;
}

void LoginScene::rec_Teaching(int step, const std::vector<BaseItemSendData>& /*items*/) {
    DataBase::share()->updateTutorial(step);
    hasTutorialState_ = true;
}
