/*
 * Fetches the event races in two rounds: request asks for the list, and takeList follows with two
 * requests for each race unless the data store already holds everything. Two sets keep the ids
 * still waited for, and takeRecord and takeRanking strike them off as replies arrive. isComplete
 * holds once the list is in and both sets are empty. The data itself goes to the data store.
 */
#include "FrontEnd/Lobby/FeaturedRaces.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Services/PlayerRaceServerClass.h"

namespace {

// An entry without a record counts as well, because takeRecord stores an empty one when the reply
// has none.
bool isCached(int raceID) {
    return DataBase::share()->getPVPPlayerRaceDatas(raceID) && DataBase::share()->getPVPRank(raceID);
}

}  // namespace

// With the sets emptied, takeRecord and takeRanking drop replies to earlier requests until
// takeList fills the sets again.
void FeaturedRaces::request() {
    pendingRecords_.clear();
    pendingRankings_.clear();
    DataBase::share()->featuredRaceCache.setIsLoadFromServerOK(false);
    PlayerRaceServerClass::singleton()->send_FeaturedRace();
}

bool FeaturedRaces::isComplete() const {
    return DataBase::share()->featuredRaceCache.getIsLoadFromServerOK() && pendingRecords_.empty() &&
           pendingRankings_.empty();
}

void FeaturedRaces::takeList(const std::vector<FeaturedRaceData>& races) {
    // Read before updateDatas changes the list, or there would be nothing to compare with.
    const std::vector<int> before = listed();
    DataBase::share()->featuredRaceCache.updateDatas(races);
    const std::vector<int> ids = listed();
    // A visit that lost its connection half way has left the list without all that belongs to it.
    if (ids == before && std::ranges::all_of(ids, isCached)) return;

    auto* service = PlayerRaceServerClass::singleton();
    for (const int id : ids) {
        // The id is entered before its request goes out, so the reply finds it however soon it
        // comes.
        pendingRecords_.insert(id);
        service->send_GetPlayerRaceData(PlaySetting::EventRace, id);
        pendingRankings_.insert(id);
        service->send_GetRaceRankWithMyID(PlaySetting::EventRace, id, DataBase::share()->getMyID());
    }
}

void FeaturedRaces::takeRecord(int raceID, const PlayerRaceData* record) {
    if (pendingRecords_.erase(raceID) == 0) return;
    std::vector<PlayerRaceData> records;
    if (record) records.push_back(*record);
    DataBase::share()->updatePVPPlayerRaceDatas(raceID, records);
}

void FeaturedRaces::takeRanking(int raceID, const std::vector<RaceRankData>& ranks) {
    if (pendingRankings_.erase(raceID) > 0) DataBase::share()->updatePVPRankDatas(raceID, ranks);
}

std::vector<int> FeaturedRaces::listed() {
    std::vector<int> ids;
    for (const auto& race : DataBase::share()->featuredRaceCache.datas)
        ids.push_back(race->race_uid);
    return ids;
}

std::vector<int> FeaturedRaces::open() {
    std::vector<int> ids = listed();
    // A missing entry and an empty one are both left out.
    std::erase_if(ids, [](int id) {
        const auto* cache = DataBase::share()->getPVPPlayerRaceDatas(id);
        return !cache || cache->datas.empty();
    });
    return ids;
}
