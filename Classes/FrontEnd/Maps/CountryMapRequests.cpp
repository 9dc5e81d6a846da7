// What the country map asks the server, and what it does with the replies.
#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/MissionLine.h"
#include "Screens/TopBar/PanelKeyData.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Records/DayMission.h"

namespace {
// Upper limit passed with each friends request, so a stage's reply is asked to carry three
// entries.
constexpr int kFriendsPerPoint = 3;
}  // namespace

// The text is made from the mission, the item and the two counts alone. Missions that differ only
// in item type read the same.
std::string CountryMapScene::getDailyContent(int missionID, int /*itemType*/, int itemID, int doneCount,
                                             int wantedCount) {
    return missionLine(missionID, itemID, doneCount, wantedCount);
}

// Fills `points_` with the stages of `PlaySetting::GameCountryID`, which the constructor has
// settled through `chooseCountry`. The map holds pointers to the rows of `pointTable`, so those
// rows must stay in place while the scene lives.
void CountryMapScene::collectPoints() {
    points_.clear();
    for (const auto& [id, stage] : DataBase::share()->pointTable) {
        if (stage.getCountryID() != PlaySetting::GameCountryID) continue;
        // `emplace` refuses a number that is already taken. If IDs 12 and 13 both claim number 4
        // and 12 comes first, 12 stays and 13 is logged and left off the map.
        if (!points_.emplace(stage.getPointsID(), &stage).second)
            engine::logWarning("%d國家【%d】內有重覆關卡:%d", id, stage.getCountryID(), stage.getPointsID());
    }
}

void CountryMapScene::initPrexSendPackage() {
    DataBase& store = *DataBase::share();
    collectPoints();

    auto* races = PlayerRaceServerClass::singleton();
    auto* player = PlayerServerClass::singleton();
    races->setDelegate(this);
    player->setDelegate(this);
    PlayerDressServerClass::singleton()->setDelegate(this);
    FriendServerClass::singleton()->setDelegate(this);
    DailyServerClass::singleton()->setDelegate(this);

    // The reply to this request sets `hasKeyState_`, without which the map is never shown.
    player->send_updateAct(GM_updateAct::kAskState, 0, 0, 0, 0);
    for (const auto& [number, stage] : points_) {
        if (!isMissingOrStale(store.getPointPlayerRaceDatas(stage->getID()))) continue;
        // Noted before the request goes out, so that the reply finds its entry to erase however
        // soon it comes. When every record is fresh the list stays empty, and only the key state
        // holds the map back.
        awaitedRecords_.push_back(stage->getID());
        races->send_GetPlayerRaceData(PlaySetting::PointRace, stage->getID());
    }
    if (store.dayLoginCache.isStale()) {
        store.dayLoginCache.setIsLoadFromServerOK(false);
        player->send_getDayLoginData();
    }
    // This service takes the scene as an argument of the request, where the others above were
    // given it through `setDelegate`.
    TurnEggServerClass::singleton()->send_TurnEgg(this, GM_TurnEgg::kAskRates, 0, 0, 0);
    FriendServerClass::singleton()->send_GiftList(GM_GiftList::kListFriends, store.getMyID());
    DailyServerClass::singleton()->send_DailyState(GM_DailyMission::kAskMission, 0);
    // Friends are not waited for: `isPrexSendPackageOK` looks at the race records and the key
    // state alone. A list that arrives after the map is shown is put on its stage by
    // `rec_GetPointFriendsInfo`.
    for (const auto& [number, stage] : points_) {
        if (isMissingOrStale(store.getPointPlayerDatas(stage->getID())))
            races->send_GetPointFriendsInfo(stage->getID(), kFriendsPerPoint);
    }

    // While the replies are on their way, rather than in the frame that shows the map: the pictures then
    // decode aside and go to the card in the frames between. The interface is still built as the map enters.
    if (!isChangingCountry_) readInterfaceAhead();
}

void CountryMapScene::rec_GetPlayerRaceData(int pointID, const PlayerRaceData* record) {
    DataBase::share()->updatePointPlayerRaceDatas(pointID, {PlayerRaceData(record)});
    // Erasing the last awaited ID lets the next `showWhenReady` go ahead, provided the key state
    // is in. An ID that was not awaited changes nothing here.
    std::erase(awaitedRecords_, pointID);
}

void CountryMapScene::rec_GetPointFriendsInfo(int pointID, const std::vector<PointPlayerData>& friends) {
    DataBase::share()->updatePointDatas(pointID, friends);
    // Before the map is shown the stored data is enough, since `showMap` fills every stage from
    // it. The item is null when the stage has no item on this map.
    if (PointItem* item = getPointItem(pointID); item && isShown_) setPointFriendItemFromDB(*item);
}

void CountryMapScene::rec_GetplayerAct(int kind, int keyCount, int pmoney, int secondsToNextKey) {
    KeyPurchase::storeReply(keyCount, pmoney);
    keyPanel_->refillTimer = static_cast<float>(secondsToNextKey);
    if (kind == GM_updateAct::kAskState) hasKeyState_ = true;
    // A reply that comes earlier is only stored; `showMap` brings the key panel and the player's
    // data up to date itself.
    if (isShown_) {
        keyPanel_->updateKey();
        updateMoney();
    }
    // Comes last, when the new key count and money are already stored and, on a shown map,
    // displayed.
    if (kind == GM_updateAct::kBuyKeys) keyPurchase_.confirm();
}

void CountryMapScene::rec_GetDayLoginDataOK(bool /*isReceived*/, int day, const std::vector<DayData>& days) {
    DataBase::share()->dayLoginCache.updateDatas(days);
    DataBase::share()->dayLoginValue = day;
}

void CountryMapScene::rec_getMyFriendsList(const std::vector<FriendBaseData>& friends,
                                           const std::vector<int>& /*giftSentIDs*/) {
    DataBase::share()->myFriendCache.updateDatas(friends);
}

void CountryMapScene::rec_searchPlayerByRand(const std::vector<FriendBaseData>& players) {
    DataBase::share()->randomFriendCache.updateDatas(players);
}

void CountryMapScene::rec_addFriend(const FriendBaseData* newFriend) {
    DataBase::share()->addFriend(newFriend);
}

void CountryMapScene::rec_GiftList(std::int8_t mode, const std::vector<int>& friendIDs, int friendID) {
    DataBase& store = *DataBase::share();
    // The full list raises the flag that the constructor lowered. A sent key takes just that
    // friend off the list, and other modes change nothing.
    if (mode == GM_GiftList::kListFriends) {
        store.canSendKeyFriendIDs = friendIDs;
        store.isCanSendKeyLoaded = true;
    } else if (mode == GM_GiftList::kSendKey) {
        store.removeCanSendKey(friendID);
    }
}

void CountryMapScene::rec_TurnEgg(int mode, int /*partType*/, const std::vector<std::int16_t>& /*partIDs*/,
                                  const std::vector<float>& /*attrValues*/, std::int8_t /*moneyType*/,
                                  int /*cost*/, int /*getCount*/, float rate1, float rate2) {
    // Replies in other modes carry no rates meant for the map, so the stored ones are left alone.
    if (mode != GM_TurnEgg::kAskRates) return;
    DataBase::share()->gachaPriceRate2 = rate1;
    DataBase::share()->gachaPriceRate1 = rate2;
}

void CountryMapScene::rec_DailyData(int dailyState, int missionID, int itemType, int itemID, int doneCount,
                                    int wantedCount, std::int8_t isPass) {
    // The count is refreshed for every daily state, whereas the mission record and its text below
    // are replaced only by the reply to `kAskMission`.
    missionPanel_.setProgress(doneCount, wantedCount);
    if (dailyState != GM_DailyMission::kAskMission) return;

    DataBase& store = *DataBase::share();
    auto* mission = engine::make<DayMission>();
    mission->missionValue1 = missionID;
    mission->missionValue2 = itemType;
    mission->missionValue3 = itemID;
    mission->missionValue4 = doneCount;
    mission->missionValue5 = wantedCount;
    mission->missionFlag = isPass;
    store.dayMission = mission;
    store.dayMissionText = getDailyContent(missionID, itemType, itemID, doneCount, wantedCount);
    missionPanel_.setText(store.dayMissionText);

    // The slot is only requested here, and `update` opens it when nothing is in its way. With the
    // tutorial step passed, 5 done of 5 wanted asks for it and 3 of 5 does not; a mission already
    // marked as passed never does.
    if (isPass)
        engine::logInfo("已經拉霸過囉!");
    else if (isTutorialPass(maps::StepLeaveSlot) && doneCount >= wantedCount)
        wantsDailySlot_ = true;
}
