/*
 * A test page that turns touches into requests and replies into log lines. The constructor starts
 * the fake server, registers the scene as the delegate of four service singletons and only then
 * accepts touches. Each reply handler logs its name first and then prints the data; only the one
 * for the player's initial data also changes state outside the scene.
 */
#include "FrontEnd/Developer/TestFKServerScene.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FakeServerSetting.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Toolkit/Scenes/GameUISetting.h"

namespace {

constexpr float kFontSize = 32;
constexpr int kRaceAskedFor = 2;

void logReply(const char* name) {
    engine::logInfo("server 傳來[%s]新訊息", name);
}

}  // namespace

engine::Scene* TestFKServerScene::scene() {
    return GameUISetting::sceneOf(engine::make<TestFKServerScene>());
}

TestFKServerScene::TestFKServerScene() {
    auto* title = engine::Label::create("進入虛擬伺服測試頁面", "Marker Felt", kFontSize);
    title->setPosition(getContentSize().center());
    addChild(title);

    FakeServerSetting::singleton()->start();
    // Each service keeps a delegate of its own, so a reply reaches this scene only through the
    // service it was registered with.
    PlayerRaceServerClass::singleton()->setDelegate(this);
    PlayerDressServerClass::singleton()->setDelegate(this);
    PlayerServerClass::singleton()->setDelegate(this);
    BattleServerClass::singleton()->setDelegate(this);
    FKRRClientClass::singleton()->setUserUID(0);
    Layer::setTouchEnabled(true);
}

// Sends when the finger lifts, with the same race type and race number each time.
void TestFKServerScene::onTouchEnded(const engine::Touch& /*touch*/) {
    PlayerRaceServerClass::singleton()->send_GetAllFriendRaceData(PlaySetting::GameRaceType, kRaceAskedFor);
}

void TestFKServerScene::rec_RequestTrailPlayer(const GM_BattleData* reply) {
    logReply("RequestTrailPlayer");
    reply->print();
}

void TestFKServerScene::rec_RequestPKPlayers(const GM_BattleData* reply) {
    logReply("RequestPKPlayers");
    reply->print();
}

void TestFKServerScene::rec_GetAllFriendRaceData(const std::vector<BattlePlayerData>& racers) {
    logReply("GetAllFriendRaceData");
    // An empty list prints nothing, so the line with the reply's name is then the only sign that
    // it came.
    for (const BattlePlayerData& racer : racers)
        racer.print();
}

void TestFKServerScene::rec_GetPlayerAllRaceData(int /*userID*/, const std::vector<PlayerRaceData>& races) {
    logReply("PlayerAllRaceData");
    for (const PlayerRaceData& race : races)
        race.print();
}

void TestFKServerScene::rec_InitPlayerDataOK(const GM_InitData* reply) {
    logReply("InitPlayerDataOK");
    // Stored first and then read back from the DataBase, so the log shows what the game would find
    // there and not just what the reply held.
    DataBase::share()->setPlayerData(reply->playerData);
    DataBase::share()->getPlayerData()->print();
}
