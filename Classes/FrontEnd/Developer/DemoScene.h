#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Server/Services/BattleServerClass.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "ZQLib/Net/ZQNetDelegates.h"

/// For developers: logs in to the fake server and goes straight to an event race. It shows nothing itself.
///
/// Run it as the first scene, since services that were built earlier listen to the real server.
class DemoScene : public engine::Layer,
                  public PlayerServerHandleDelegate,
                  public PlayerRaceServerHandleDelg,
                  public zqLib::ZQRRClientDelegate,
                  public LoginDelegate,
                  public BattleServerHandleDelg {
public:
    /// Set for good by the first demo. Leaving a race then starts it again.
    static inline bool isUseDemo = false;

    static engine::Scene* scene();

    DemoScene();

    void update(float dt) override;

    void cltDelg_actionWhenConnectOK() override;
    void cltDelg_actoinWhenConnectTimeout() override;
    void cltDelg_actionWhenInternetMaybeErr() override;
    void cltDelg_actionWhenDisconnect() override;

    void rec_LoginOK(const GM_Login* reply) override;
    void rec_InitPlayerDataOK(const GM_InitData* reply) override;
    void rec_InitPlayerFailed() override;
    void rec_RequestTrailPlayer(const GM_BattleData* reply) override;
    void rec_RequestPKPlayers(const GM_BattleData* reply) override { rec_RequestTrailPlayer(reply); }

    // The fake server refuses no log-in, and the demo asks for no account.
    void rec_LoginFailed(int /*result*/) override {}
    void rec_requestNewAccountOK(int /*accountKind*/, const char* /*account*/,
                                 const char* /*password*/) override {}

private:
    bool areRacersReady_ = false;
};
