#include "Tests/Support/Game/StartingState.h"

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/GameTutorial.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Audio/Audio.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/SceneTable.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Server/Fake/FKConnectServerClass.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FKServerClass.h"
#include "Server/Fake/FakeServerSetting.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Services/BattleServerClass.h"
#include "Server/Services/BusinessServerClass.h"
#include "Server/Services/DailyServerClass.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/Friend_Invite.h"
#include "Server/Services/GameSetServerHandle.h"
#include "Server/Services/InviteServerHandle.h"
#include "Server/Services/ItemServerClass.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/MailServerClass.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Server/Services/RecordAD_show.h"
#include "Server/Services/TeachingServerClass.h"
#include "Server/Services/TreasureServerClass.h"
#include "Server/Services/TurnEggServerClass.h"
#include "Server/Services/UIBuilderServerClass.h"
#include "Server/Services/getMessageHandle.h"
#include "ZQLib/Net/ZQRRClientClass.h"

namespace support {
namespace {

template <class T>
void renew(ServerTempClass<T>& cache) {
    cache = ServerTempClass<T>(cache.getReloadByTime());
}

/// Ends the one instance of each, which the next call of its `singleton` builds anew.
template <class... Singletons>
void end() {
    (Singletons::singleton(true), ...);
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
    restartOnlineSide();
}

// The game builds its online side once. Each service signs up with the server that was chosen when it was
// first asked for, and the fake server's store, handlers and thread stay to the end of the process. After a
// test that chose the fake server, the next would talk to it, or to nothing, since the engine's fixture has
// since cleared the scheduler that the clients' frames came from.
void restartOnlineSide() {
    FKServerClass::singleton()->close();
    TimeoutHandle::endListen();
    TimeoutHandle::isInTitleScene = TimeoutHandle::isInLoginScene = false;

    // In this mode a service that signs off does so with both clients, whichever it signed up with.
    PowerClientClass::ConnectServerType = PowerClientClass::kPerMessage;
    end<BattleServerClass, BusinessServerClass, DailyServerClass, FriendServerClass, Friend_Invite,
        GameSetServerHandle, InviteServerHandle, ItemServerClass, LoginSHandleClass, MailServerClass,
        PlayerDressServerClass, PlayerRaceServerClass, PlayerServerClass, RecordAD_show, TeachingServerClass,
        TreasureServerClass, TurnEggServerClass, UIBuilderServerClass, getMessageHandle>();
    end<FKConnectServerClass, FKConnectClientClass, FKLoginClientClass, FKPlayerRaceClientClass,
        FKPlayerDressClientClass, FKPlayerClientClass, FKBattleClientClass, FKItemClientClass,
        FKFriendClientClass, FKDailyClientClass, FKTeachingClientClass, FKBusinessClientClass>();
    end<FakeServerSetting, FKRRClientClass, FKServerClass, zqLib::ZQRRClientClass, VerErrDelegate>();
    PowerClientClass::ConnectServerType = PowerClientClass::kRealServer;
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

void emptyFakeServerStore() {
    FKServerClass::singleton()->close();
    if (FKServerDBCenter& fakeStore = *FKServerDBCenter::shared(); fakeStore.getPlayer(0)) fakeStore = {};
}

}  // namespace support
