/*
 * Goes straight to an event race by way of the fake server, without asking the player anything.
 * Each reply triggers the next request: connection, log-in, player data, then racers. When the
 * racers have arrived, `update` changes to the race scene. A failed connection shows a complaint
 * and disconnects.
 */
#include "FrontEnd/Developer/DemoScene.h"

#include "BuildSettings.h"
#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Login/LoginScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Server/Services/PowerClientClass.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"
#include "Toolkit/Scenes/GameUISetting.h"

namespace {

constexpr int kTestServerPort = 30480;
constexpr int kDemoUID = 0;
constexpr int kDemoPCoins = 10000;
constexpr int kRacers = 2;

using namespace connection_complaint;

void giveUpConnection(ConnectionComplaint complaint) {
    complaint.show();
    PowerClientClass::share()->rr_disconnect(false);
}

}  // namespace

engine::Scene* DemoScene::scene() {
    return GameUISetting::sceneOf(engine::make<DemoScene>());
}

// The scene makes itself the delegate of the services before it connects, so that the replies have
// a receiver. `scheduleUpdate` is needed for the last step, which happens in `update`.
DemoScene::DemoScene() {
    isUseDemo = true;
    PowerClientClass::ConnectServerType = PowerClientClass::kFakeServer;
    PlayerServerClass::singleton()->setDelegate(this);
    LoginSHandleClass::singleton()->setDelegate(this);
    BattleServerClass::singleton()->setDelegate(this);
    PlayerRaceServerClass::singleton()->setDelegate(this);
    PowerClientClass::share()->init(settings::kTestServerHost, kTestServerPort, this, "", "");
    scheduleUpdate();
}

// The change of scene waits for the next frame instead of running inside the handler of a reply.
void DemoScene::update(float /*dt*/) {
    // Only once: this scene goes on running during the fade.
    if (!std::exchange(areRacersReady_, false)) return;
    DataBase::share()->init();
    GotoScene::gotoScene(GotoScene::Race);
}

void DemoScene::cltDelg_actionWhenConnectOK() {
    engine::logInfo("連線成功！！");
    // The account name itself carries a command for the fake server, here to set the coins of the
    // demo player to 10000.
    const std::string account =
        FKLoginClientClass::accountFor(FKLoginClientClass::Command::SetPCoins, kDemoPCoins, kDemoUID);
    LoginSHandleClass::singleton()->send_login(account_kind::kPublisher, account, "", "", "");
}

void DemoScene::cltDelg_actoinWhenConnectTimeout() {
    giveUpConnection(kNoAnswer);
}

void DemoScene::cltDelg_actionWhenInternetMaybeErr() {
    giveUpConnection(kNoNetwork);
}

// A connection lost later gets the same complaint as one that was never answered.
void DemoScene::cltDelg_actionWhenDisconnect() {
    giveUpConnection(kNoAnswer);
}

void DemoScene::rec_LoginOK(const GM_Login* reply) {
    PowerClientClass::share()->setUserUID(reply->userUID);
    PlayerServerClass::singleton()->setDelegate(this);
    PlayerServerClass::singleton()->send_InitPlayerData(true, "", "");
}

void DemoScene::rec_InitPlayerDataOK(const GM_InitData* reply) {
    DataBase* store = DataBase::share();
    store->setPlayerData(reply->playerData);
    store->getPlayerData()->print();
    PlaySetting::GameRaceType = PlaySetting::EventRace;
    // The log-in scene is skipped here, so its flag has to be set by hand.
    LoginScene::IsLoginOK = true;
    // The demo may be the first scene of the run, before anything has loaded the tables.
    store->init();
    const PointInfo* stage = store->getPointInfo(PlaySetting::GameDataInfoID);
    // Without a stage no racers are requested, so `areRacersReady_` stays false and the demo
    // remains on this scene.
    if (!stage) {
        engine::logError("The demo's stage %d is not in the table", PlaySetting::GameDataInfoID);
        return;
    }
    BattleServerClass::singleton()->send_RequestTrailPlayer(PlaySetting::EventRace, stage->getID(), kRacers);
}

void DemoScene::rec_InitPlayerFailed() {
    kLoginRefused.show();
}

void DemoScene::rec_RequestTrailPlayer(const GM_BattleData* reply) {
    // Racers left from an earlier race would otherwise take part in this one.
    PlaySetting::ClearGameBattlePlayers();
    for (const BattlePlayerData& racer : reply->players) {
        // The list owns its own copy of each racer and does not depend on the reply afterwards.
        PlaySetting::GameBattlePlayers.push_back(std::make_unique<BattlePlayerData>(racer));
        racer.print();
    }
    // Set last, since `update` starts the race as soon as it sees the flag.
    areRacersReady_ = true;
}
