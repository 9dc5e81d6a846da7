/*
 * Runs the lobby of one stage as a chain of requests. The constructor takes the player's record
 * from the data store or asks the server for it, and the record then leads to the request for the
 * ranking. The ranking's arrival fills ranks_, which makes isReady true, and the base class then
 * lifts the cover and calls onShown. From there the start button leads to the key shop or the
 * props store, and requestRace sends the first charge.
 */
#include "FrontEnd/Lobby/PointRaceScene.h"

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Text/Label.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Lobby/CarCard.h"
#include "FrontEnd/Lobby/RaceCard.h"
#include "FrontEnd/Lobby/RankRow.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

namespace {

// The row loader begins with this longer interval, and finalEnd changes it to the shorter one
// below.
constexpr float kOpeningLoadInterval = 2;
constexpr float kLoadInterval = 0.9F;

constexpr int kGoalText = 115;
constexpr float kGoalFontSize = 20;
constexpr engine::Size kGoalBox{320, 40};
constexpr engine::Color kGoalColor{11, 132, 139};

constexpr int kTutorialStage = 1;
constexpr int kCarStep = 16;
constexpr int kGarageStep = 17;
constexpr int kStartStep = 25;
constexpr engine::Point kGarageHandOffset{40, 0};

// A record of another stage counts as none. The result therefore carries the given stage's id in
// every case, and callers can use its raceUID for the next request.
PlayerRaceData recordOrBlank(const PlayerRaceData* record, int stageID) {
    if (record && record->raceUID == stageID) return *record;
    PlayerRaceData blank;
    blank.playerUID = DataBase::share()->getMyID();
    blank.raceUID = stageID;
    return blank;
}

}  // namespace

/// A row of a stage's ranking, which offers no key.
class PointRaceScene::RankItem : public RankRow {
public:
    RankItem() : RankRow("photo") {}
};

engine::Scene* PointRaceScene::scene() {
    return GameUISetting::sceneOf(engine::make<PointRaceScene>(false));
}

PointRaceScene* PointRaceScene::createLayer(PopupSelectDlg* /*delegate*/) {
    return engine::make<PointRaceScene>(true);
}

// The stage id is copied here, so the lobby keeps to its stage even if PlaySetting changes later.
PointRaceScene::PointRaceScene(bool isLayer)
    : RaceLobby(PlaySetting::PointRace, kOpeningLoadInterval), stageID_(PlaySetting::GameDataInfoID) {
    DataBase* store = DataBase::share();
    if (const PointInfo* stage = store->getPointInfo(stageID_)) {
        cover_->initBeatInfo(stage->getRaceName(), stage->aiPlayerName, stage->getAICarHeadID(),
                             stage->getAICarBodyID(), stage->getAICarTireID());
    }
    loadDocument("iq_points.fl");
    // loadDocument has put the document in the middle of the screen, which would be off centre in
    // a layer that is centred on its own position.
    if (isLayer) document_->setPosition(0, 0);

    // The lobby must be the services' delegate before the first request goes out, or the reply
    // would not reach it.
    listenToServices();
    const auto* cache = store->getPointPlayerRaceDatas(stageID_);
    if (isMissingOrStale(cache)) {
        PlayerRaceServerClass::singleton()->send_GetPlayerRaceData(PlaySetting::PointRace, stageID_);
    } else {
        // The entry may be present but empty when the player has no record. A blank one then takes
        // its place, and the ranking is still asked for.
        const PlayerRaceData* cached = cache->datas.empty() ? nullptr : &*cache->datas.front();
        setPlayerRaceDataAndNextLoad(recordOrBlank(cached, stageID_));
    }
}

void PointRaceScene::rec_GetPlayerRaceData(int raceID, const PlayerRaceData* record) {
    // The map may have asked about other stages just before it was left.
    if (raceID != stageID_) return;
    const PlayerRaceData race = recordOrBlank(record, stageID_);
    // A blank record is stored too, so the data store has an entry for the stage either way.
    DataBase::share()->updatePointPlayerRaceDatas(stageID_, {race});
    setPlayerRaceDataAndNextLoad(race);
}

void PointRaceScene::setPlayerRaceDataAndNextLoad(const PlayerRaceData& race) const {
    PlayerRaceServerClass::singleton()->send_GetRaceRankWithMyID(PlaySetting::PointRace, race.raceUID,
                                                                 DataBase::share()->getMyID());
}

void PointRaceScene::rec_GetRaceRankWithMyID(int raceID, const std::vector<RaceRankData>& ranks,
                                             const PlayerData* ownRecord) {
    DataBase* store = DataBase::share();
    // The player's own data is useful whichever race the reply is about, so it is stored before
    // the race is checked. The uid test keeps another player's data out.
    if (ownRecord && ownRecord->uid == store->getMyID()) store->setPlayerData(*ownRecord);
    // Even an empty ranking gives ranks_ a value, so a stage without any times still opens.
    if (raceID == stageID_) ranks_ = ranks;
}

void PointRaceScene::rec_GiftList(std::int8_t mode, const std::vector<int>& friendIDs, int /*friendID*/) {
    // Replies in another mode leave the stored list of friends as it is.
    if (mode == GM_GiftList::kListFriends) DataBase::share()->canSendKeyFriendIDs = friendIDs;
}

void PointRaceScene::rec_GetplayerAct(int kind, int keys, int pCoins, int secondsToNextKey) {
    // The base class stores the new keys and coins, so it goes before the purchase is confirmed.
    RaceLobby::rec_GetplayerAct(kind, keys, pCoins, secondsToNextKey);
    if (kind == GM_updateAct::kBuyKeys) keyPurchase_.confirm();
}

void PointRaceScene::onShown() {
    document_->setPlayListener(this);
    const PointInfo* stage = DataBase::share()->getPointInfo(stageID_);
    if (stage) showStage(*stage);
    if (flash::SymbolItem* card = document_->findSymbol("my_car")) showPlayersCar(*card, stage);
    // Must come before openPropsStore, which takes its race from the pager's page and opens
    // nothing without one. The list holds a single id, so the pager has one page.
    initRaceTableView({stageID_});
    if (GotoScene::isDirectShowTool) openPropsStore();
    if (stageID_ == kTutorialStage) initTeachUIDataSetting();
}

void PointRaceScene::finalEnd(flash::MySpriteBatchNode* /*timeline*/) {
    rowLoader_->interval = kLoadInterval;
}

void PointRaceScene::showStage(const PointInfo& stage) {
    parts::setText(document_, "countryname", "STATION " + std::to_string(stage.getPointsID()));
    // Frames count from 0 and countries from 1: country 3 shows frame 2.
    parts::showFrame(document_, "country", stage.getCountryID() - 1);
    parts::setText(document_, "goal", LanguageTextReader::share()->getUI(kGoalText));
    auto* goal = engine::Label::create(stage.aiPlayerName, "Marker Felt", kGoalFontSize, kGoalBox,
                                       engine::TextAlignment::Center);
    goal->setColor(kGoalColor);
    parts::put(document_, "point_condition", goal);
}

void PointRaceScene::fillRaceCard(flash::SymbolItem& card, const PointInfo* stage) {
    showStageOnCard(card, stage, stage ? stage->getRaceName() : "");
}

// The id can be ignored, because the lobby has one stage and rec_GetRaceRankWithMyID keeps no
// other ranking.
std::vector<RaceRankData> PointRaceScene::rankingOf(int /*raceID*/) const {
    return ranks_.value_or(std::vector<RaceRankData>());
}

RankRow* PointRaceScene::createRankRow() {
    return engine::make<RankItem>();
}

// The base class calls this before it acts on the button itself, so "btn_car" needs no scene
// change here, just the end of its tutorial step.
void PointRaceScene::onButton(const std::string& name) {
    if (name == "btn_car") {
        setFinishIfOnTutorial(kGarageStep);
    } else if (name == "btn_start") {
        setFinishIfOnTutorial(kStartStep);
        // Quitting a race leads here without the map's check, and a race without a key would pay nothing.
        if (DataBase::share()->getActValue() < 1)
            keyPurchase_.offerShop();
        else
            openPropsStore();
    }
}

// Both ways end in spendKey. Without props it is called at once; with props the charge for them
// goes first, and rec_UseTools calls it when the reply arrives.
void PointRaceScene::requestRace() {
    if (PlaySetting::MyUseToolIDs.empty()) {
        spendKey();
    } else {
        PlayerServerClass::singleton()->send_UseTools(PlaySetting::MyUseToolIDs);
    }
}

// The car step and the garage step both point at "btn_car". The second is the one that onButton
// finishes, and it has an offset of 40 to the side.
void PointRaceScene::initTeachUIDataSetting() {
    constexpr auto kShape = _FocusMaskRange::Rectangle;
    constexpr auto kDim = _FocusMaskRange::DefaultMaskColor;
    Node* garage = document_->findSymbol("btn_car");
    addTutorialFocus(kCarStep, kShape, garage, kDim);
    addTutorialFocus(kGarageStep, kShape, garage, true, kGarageHandOffset, kDim);
    addTutorialFocus(kStartStep, kShape, document_->findSymbol("btn_start"), true, {}, kDim);
    TutorialInitWithLayerID(VontrelTutorial::LayerPointLobby);
}
