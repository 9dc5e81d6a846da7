#include "Tests/Support/Game/StartingState.h"

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/GameTutorial.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Audio/Audio.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/SceneTable.h"
#include "Game/GameScene/PlaySetting.h"

namespace support {
namespace {

template <class T>
void renew(ServerTempClass<T>& cache) {
    cache = ServerTempClass<T>(cache.getReloadByTime());
}

}  // namespace

void restoreSceneMakers() {
    for (auto& [id, maker] : makeSceneTable())
        GotoScene::setMaker(static_cast<GotoScene::Id>(id), std::move(maker));
}

void startAsTheGameStarts() {
    restoreSceneMakers();
    GotoScene::gNowSceneTag = GotoScene::Title;
    GotoScene::gPrexSceneTagStack.clear();
    GotoScene::isDirectShowTool = false;
    GotoScene::PVPError = GotoScene::DefualtPVPType = GotoScene::kNone;
    GotoScene::prePVPRaceID = GotoScene::NextAnimatePointID = GotoScene::kNone;
    PlaySetting::GameRaceType = PlaySetting::PointRace;
    PlaySetting::GameDataInfoID = 1;
    PlaySetting::GameCountryID = 1;
    PlaySetting::GameIsBattle = false;
    PlaySetting::ClearGameBattlePlayers();
    PlaySetting::MyUseToolIDs.clear();
    PlaySetting::isPlaySoundEffect = PlaySetting::isPlayBackgroundMusice = true;
    PlaySetting::effectVolume = 1;
    PlaySetting::backgroundVolume = 0.5F;
    engine::Audio::shared().setMusicVolume(1);
    engine::Audio::shared().setEffectsVolume(1);
    LoginScene::IsLoginOK = false;
}

// The store lives as long as the process, and keeps what the server said until it is stale: a test that
// changes the player on the server would otherwise be shown what an earlier test was told. Its tables are
// read again, as the game reads them when it starts.
void emptyStore(DataBase& store) {
    store.clearAllData();
    // The game never loads these two, but tests do.
    store.partTable.clearMapDatas();
    store.treasureTable.clearMapDatas();
    store.updateAddress.clear();
    store.ipDataValue1 = store.ipDataValue2 = 0;
    store.playerData = nullptr;
    store.myHeads.clear();
    store.myBodies.clear();
    store.myTires.clear();
    store.isMyDressLoaded = false;
    store.sentGiftFriendIDs.clear();
    store.canSendKeyFriendIDs.clear();
    store.isCanSendKeyLoaded = false;
    store.tutorialProgress = GameTutorial::kNoStep;
    store.tutorial->getGameTutorial()->setGameTutorialDatas();
    store.tutorial->clearTutorialProps();  // handed out by the race, which a test may never reach
    renew(store.dayLoginCache);
    store.dayLoginValue = 0;
    store.dayMission = nullptr;
    store.dayMissionText.clear();
    renew(store.mailCache);
    renew(store.randomFriendCache);
    renew(store.myFriendCache);
    renew(store.featuredRaceCache);
    store.pointFriendCaches.clear();
    store.pointRaceCaches.clear();
    store.pvpRankCaches.clear();
    store.pvpRaceCaches.clear();
    store.clearServerAnnounceData();
    store.clearGameSetData();
    store.turnEggOnMapEnter = store.mapAfterEquip = 0;
    store.isLongAbsence = store.isTurnEggOpen = false;
}

}  // namespace support
