#pragma once

#include "Engine/Scene/Scene.h"
#include "Server/Services/GameSetServerHandle.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/TeachingServerClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/Net/ZQRRClientClass.h"

class LoginLayer;
class PopQueueLayer;
class PopupLoading;

/// The way into the game: logs in, fetches the game's settings, the calendar and the tutorial's progress,
/// shows the notices, and goes on to where the player left off.
///
/// A player who has logged in during this run, and has not been away for long, is not asked again.
class LoginScene : public HideCoverLayer,
                   public PlayerServerHandleDelegate,
                   public zqLib::ZQRRClientDelegate,
                   public LoginDelegate,
                   public TeachingServerHandleDlg,
                   public GameSetServerHandleDlg {
public:
    /// A log-in of this run has got as far as the game's settings.
    static inline bool IsLoginOK = false;

    static engine::Scene* scene();

    LoginScene();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    using HideCoverLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;

    /// Makes a symbol of `backdrop` transparent.
    void disableSymbolItem(const std::string& name) const;

    // Passed on to the log-in layer, if there is one.
    void cltDelg_actionWhenConnectOK() override;
    void cltDelg_actoinWhenConnectTimeout() override;
    void cltDelg_actionWhenInternetMaybeErr() override;
    void cltDelg_actionWhenDisconnect() override;
    void rec_requestNewAccountOK(int accountKind, const char* account, const char* password) override;
    void rec_LoginOK(const GM_Login* reply) override;
    void rec_LoginFailed(int result) override;

    void rec_InitPlayerDataOK(const GM_InitData* reply) override;
    void rec_GameSet(const GameSetLists& lists, float moneyRate, const std::string& text) override;
    void rec_GetDayLoginDataOK(bool isReceived, int day, const std::vector<DayData>& days) override;
    void rec_Teaching(int step, const std::vector<BaseItemSendData>& items) override;

    /// A document that a host has laid behind the forms. The game lays none.
    engine::WeakRef<flash::FlashItem> backdrop;

private:
    enum class State { LoggingIn, Fetching, ShowingNotices, Ready, Leaving };

    void gotoState(State state);
    void openLoginLayer();
    void sendCommonInfo();
    void showNotices();
    void dlgFunLoginClose(void* sender);

    State state_ = State::LoggingIn;
    bool hasGameSet_ = false;
    bool hasCalendar_ = false;
    bool hasTutorialState_ = false;
    // Children.
    LoginLayer* login_ = nullptr;
    PopQueueLayer* notices_;
    PopupLoading* loading_;
};
