// The data store's lists from the server.

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Server/Records/FriendBaseData.h"
#include "Server/Records/MailData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/PointPlayerData.h"
#include "Server/Records/RaceRankData.h"

namespace {

// 15 minutes for friends on a stage and 10 minutes for race records.
constexpr float kPointFriendReloadSeconds = 900;
constexpr float kPointRaceReloadSeconds = 600;
constexpr float kEventReloadSeconds = 0;

// Indexed by a race's position in `featuredRaceCache`: the first needs no ticket, the second an
// area ticket, the third a nation ticket.
constexpr std::array<int, 3> kTicketByFeaturedPlace = {DataBase::kNoTicket, GameDefine::ItemAreaTicket,
                                                       GameDefine::ItemNationTicket};

using Ranking = std::vector<zqLib::ZQPtr<RaceRankData>>;

template <class T>
ServerTempClass<T>* findCache(std::map<int, ServerTempClass<T>>& caches, int id) {
    // `find` is used because `operator[]` would create an entry, and callers read null as "no list
    // has arrived yet", which differs from an empty list. Map entries don't move, so the pointer
    // outlasts the adding of other ids.
    const auto cache = caches.find(id);
    return cache == caches.end() ? nullptr : &cache->second;
}

template <class T>
void store(std::map<int, ServerTempClass<T>>& caches, int id, float reloadSeconds,
           const std::vector<T>& records) {
    // The reload time counts only when the id is new; an existing cache keeps its own and just
    // takes the new records.
    caches.try_emplace(id, reloadSeconds).first->second.updateDatas(records);
}

// `Value` is deduced from both the field and the argument, so the sought value must have exactly
// the field's type, such as `std::int64_t` for `mailID`. Each entry is dereferenced, so the list
// must not hold null.
template <class T, class Value>
auto findRecord(const std::vector<zqLib::ZQPtr<T>>& records, Value T::*field, Value value) {
    return std::ranges::find_if(records, [&](const T* record) { return record->*field == value; });
}

template <class T, class Value>
void removeFirst(std::vector<zqLib::ZQPtr<T>>& records, Value T::*field, Value value) {
    const auto first = findRecord(records, field, value);
    if (first != records.end()) records.erase(first);
}

// Leaves `rank` unset; `updateMyPVPData` fills it in before the list is renumbered.
RaceRankData* makeRankingEntry(const PlayerData& player, int raceID, std::int64_t bestTime) {
    auto* entry = engine::make<RaceRankData>();
    entry->race_uid = raceID;
    entry->player_uid = player.uid;
    entry->nickname = player.nickname;
    entry->accountType = player.accountType;
    entry->fbID = player.fbID;
    entry->openIDtype = player.openIDtype;
    entry->bestRecordTime = bestTime;
    entry->eqCarHeadID = player.carHeadID;
    entry->eqCarBodyID = player.carBodyID;
    entry->eqCarTireID = player.carTireID;
    return entry;
}

/// Equal times share a rank. The cache may hold only the top of the list, so `own` keeps the server's rank.
void renumber(Ranking& ranking, const RaceRankData* own) {
    std::ranges::stable_sort(ranking, {}, [](const RaceRankData* entry) { return entry->bestRecordTime; });
    int rank = 1;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        // The list is sorted by now, so "less than" means a new time. Times 50, 60, 60, 70 get the
        // ranks 1, 2, 2, 3: no number is skipped after a tie. The entry `own` still takes part in
        // this count, although its rank isn't written.
        if (i > 0 && ranking[i - 1]->bestRecordTime < ranking[i]->bestRecordTime) ++rank;
        if (ranking[i].get() != own) ranking[i]->rank = rank;
    }
}

}  // namespace

ServerTempClass<PointPlayerData>* DataBase::getPointPlayerDatas(int stageID) {
    return findCache(pointFriendCaches, stageID);
}

ServerTempClass<PlayerRaceData>* DataBase::getPointPlayerRaceDatas(int stageID) {
    return findCache(pointRaceCaches, stageID);
}

ServerTempClass<RaceRankData>* DataBase::getPVPRank(int raceID) {
    return findCache(pvpRankCaches, raceID);
}

ServerTempClass<PlayerRaceData>* DataBase::getPVPPlayerRaceDatas(int raceID) {
    return findCache(pvpRaceCaches, raceID);
}

void DataBase::updatePointDatas(int stageID, const std::vector<PointPlayerData>& records) {
    store(pointFriendCaches, stageID, kPointFriendReloadSeconds, records);
}

void DataBase::updatePointPlayerRaceDatas(int stageID, const std::vector<PlayerRaceData>& records) {
    store(pointRaceCaches, stageID, kPointRaceReloadSeconds, records);
}

void DataBase::updatePVPRankDatas(int raceID, const std::vector<RaceRankData>& records) {
    store(pvpRankCaches, raceID, kEventReloadSeconds, records);
}

void DataBase::updatePVPPlayerRaceDatas(int raceID, const std::vector<PlayerRaceData>& records) {
    store(pvpRaceCaches, raceID, kEventReloadSeconds, records);
}

void DataBase::updateMyPVPData(int raceID, int rank, bool hasNewRecord, std::int64_t bestTime, int star) {
    if (const auto* records = getPVPPlayerRaceDatas(raceID)) {
        for (PlayerRaceData* record : records->datas) {
            record->rank = rank;
            // Without a new record only the rank may have changed, since other players move too;
            // star and time must keep the earlier, better result.
            if (!hasNewRecord) continue;
            record->star = static_cast<std::int8_t>(star);
            record->recordTime = static_cast<int>(bestTime);
        }
    }

    auto* ranking = getPVPRank(raceID);
    if (!ranking) return;
    RaceRankData* own = nullptr;
    // `own` points at the record itself and not at its slot in the vector, so it stays valid when
    // `renumber` sorts the list.
    for (RaceRankData* entry : ranking->datas) {
        if (entry->player_uid == getMyID() && entry->race_uid == raceID) own = entry;
    }
    // The player may be absent from the fetched ranking, for instance when it holds just the top
    // places. The new entry takes `bestTime` whether or not it is a new record, because it has no
    // earlier time to keep.
    if (!own && playerData)
        own = ranking->datas.emplace_back(makeRankingEntry(*playerData, raceID, bestTime));
    if (!own) return;

    if (hasNewRecord) own->bestRecordTime = bestTime;
    // Must be set here, as `renumber` passes over this entry.
    own->rank = rank;
    renumber(ranking->datas, own);
}

int DataBase::getNeedPVPTicket(int raceID) const {
    const auto& races = featuredRaceCache.datas;
    // A race that isn't featured gives the end of the list, so `place` equals `races.size()` and
    // fails the test below. With two races, an unknown id has place 2 and gets no ticket, although
    // the ticket array has an entry 2. With five races, the fourth has place 3, beyond the array,
    // and needs none either.
    const std::size_t place = findRecord(races, &FeaturedRaceData::race_uid, raceID) - races.begin();
    return place < std::min(races.size(), kTicketByFeaturedPlace.size()) ? kTicketByFeaturedPlace[place]
                                                                         : kNoTicket;
}

int DataBase::isPVPTicketEnough(int raceID) const {
    const int ticket = getNeedPVPTicket(raceID);
    // For a race without a ticket both branches give `kNoTicket`, whatever the count says.
    return getPVPTicketCount(ticket) > 0 ? kNoTicket : ticket;
}

int DataBase::isPVPTicketEnough(const PlayerRaceData* record) const {
    return record ? isPVPTicketEnough(record->raceUID) : kNoTicket;
}

void DataBase::addFriend(const FriendBaseData* record) {
    if (!record) return;
    // The copy comes before the removal because `record` may be the very entry that `removeFirst`
    // is about to drop.
    auto* copy = engine::make<FriendBaseData>(*record);
    removeFirst(myFriendCache.datas, &FriendBaseData::uid, copy->uid);
    myFriendCache.datas.emplace_back(copy);
}

MailData* DataBase::getMailByID(std::int64_t mailID) const {
    const auto mail = findRecord(mailCache.datas, &MailData::mailID, mailID);
    // The record still belongs to `mailCache`, so don't keep the pointer past `deleteMail` or
    // `deleteAllMail`.
    return mail == mailCache.datas.end() ? nullptr : mail->get();
}

void DataBase::deleteMail(std::int64_t mailID) {
    removeFirst(mailCache.datas, &MailData::mailID, mailID);
}
