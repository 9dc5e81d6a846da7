/*
 * Completes the shared list of racers in place before a race. It first makes sure of a rival, then
 * of the player's record at the front, and only then trims the list, so that the player is never
 * the one cut. In a stage's own race it finally sets the player's best time and gives the rivals
 * the stage's car.
 */
#include "Game/GameScene/Flow/RaceEntrants.h"

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Records/BattlePlayerData.h"
#include "Server/Records/PlayerRaceData.h"

namespace {

// Builds the player's record from the local store. Level and bonuses are narrowed to 16 bits, so
// their values must fit.
std::unique_ptr<BattlePlayerData> makeMyRecord() {
    const DataBase& store = *DataBase::share();
    auto record = std::make_unique<BattlePlayerData>();
    record->uid = store.getMyID();
    record->nickname = store.getMyName();
    record->lv = static_cast<std::int16_t>(store.getMyLV());
    record->eqCarHead = store.getMyEqCarHeadID();
    record->eqCarBody = store.getMyEqCarBodyID();
    record->eqCarTire = store.getMyEqCarTireID();
    record->eqHeadAttrValue = static_cast<std::int16_t>(store.getMyEqCarHeadAttrValue());
    record->eqBodyAttrValue = static_cast<std::int16_t>(store.getMyEqCarBodyAttrValue());
    record->eqTireAttrValue = static_cast<std::int16_t>(store.getMyEqCarTireAttrValue());
    return record;
}

std::unique_ptr<BattlePlayerData> makePlainRival() {
    auto record = makeMyRecord();
    // Keeps the rival's ID apart from the player's, by which prepareRaceEntrants() recognises the
    // front record. The part bonuses stay equal to the player's unless giveStageCar() replaces
    // them.
    ++record->uid;
    record->nickname.clear();
    record->lv = 1;
    record->eqCarHead = record->eqCarBody = record->eqCarTire = 1;
    return record;
}

std::int16_t bonusOf(const DressInfo* part, GameDefine::Attribute attribute) {
    // A part that the store doesn't know arrives as null and counts as no bonus.
    return static_cast<std::int16_t>(part ? part->getPlusNumByAttr(attribute) : 0);
}

void giveStageCar(BattlePlayerData& rival, const PointInfo& stage) {
    const DataBase& store = *DataBase::share();
    rival.lv = 1;
    rival.eqCarHead = stage.getAICarHeadID();
    rival.eqCarBody = stage.getAICarBodyID();
    rival.eqCarTire = stage.getAICarTireID();
    rival.eqHeadAttrValue = bonusOf(store.getCarHeadInfo(rival.eqCarHead), GameDefine::AttrDress);
    rival.eqBodyAttrValue = bonusOf(store.getCarBodyInfo(rival.eqCarBody), GameDefine::AttrStability);
    rival.eqTireAttrValue = bonusOf(store.getCarTireInfo(rival.eqCarTire), GameDefine::AttrSpeed);
}

}  // namespace

void prepareRaceEntrants(const PointInfo& stage) {
    DataBase& store = *DataBase::share();
    auto& records = PlaySetting::GameBattlePlayers;
    // A list of one or none holds no race, so it is rebuilt around a plain rival.
    if (records.size() < 2) {
        PlaySetting::ClearGameBattlePlayers();
        records.push_back(makePlainRival());
    }
    PlaySetting::SetMyDataAtGameBattlePlayersFirst();
    // Covers the case that the call above has not left the player's record in front.
    if (records.front()->uid != store.getMyID()) records.insert(records.begin(), makeMyRecord());
    // Cuts from the back: the player and four rivals lose the last rival.
    if (records.size() > kMostRacers) records.resize(kMostRacers);

    for (const int kind : store.tutorial->getTutorialProps())
        PlaySetting::addMyUseToolIDs(kind);
    // Cleared once handed over, or the next race would be given the same props again.
    store.tutorial->clearTutorialProps();

    if (PlaySetting::GameRaceType != PlaySetting::PointRace) return;
    const auto* cache = store.getPointPlayerRaceDatas(stage.getID());
    // Takes the last of the cached records; with no cache or an empty one the best time is 0.
    records.front()->bestRecord = cache && !cache->datas.empty() ? cache->datas.back()->recordTime : 0;
    // Starts at 1 because the front record is the player's, whose own car must stay.
    for (std::size_t i = 1; i < records.size(); ++i)
        giveStageCar(*records[i], stage);
}
