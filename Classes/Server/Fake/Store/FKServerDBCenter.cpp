/*
 * Keeps the fake server's members, players, car parts and race records in memory and answers the
 * handlers' lookups. Records are linked by uid, and a member's id serves as the uid of its player.
 * Lookups return pointers into the store itself, so whatever a caller changes through them is
 * changed for everyone. A single lookup gives null when nothing fits. Race ranks are stored in the
 * records and change when updateRankByRaceID or getRaceRankByPlayer runs.
 */
#include "Server/Fake/Store/FKServerDBCenter.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace {

constexpr int kMostStrangersOffered = 20;
constexpr int kLeadersShown = 3;

// The pointer leads into the deque. Appending at the end does not move its elements, so pointers
// stay good while records are added, but erasing could break them.
template <class Record, class Test>
Record* firstOf(std::deque<Record>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : &*found;
}

// Keeps the order of the store; the entries are never null.
template <class Record, class Test>
std::vector<Record*> allOf(std::deque<Record>& records, Test test) {
    std::vector<Record*> found;
    for (Record& record : records) {
        if (test(record)) found.push_back(&record);
    }
    return found;
}

/// Ranks of one to six digits, for trying the layout of a ranking.
int madeUpRank(int position) {
    // Positions count from 0: 0 to 3 give 1 to 4, 4 and 5 give 1005 and 1006, 6 gives 10007, and 7
    // gives 100014.
    if (position < 4) return position + 1;
    if (position < 6) return position + 1001;
    if (position == 6) return 10007;
    return 100000 + 2 * position;
}

}  // namespace

FKServerDBCenter* FKServerDBCenter::shared() {
    // Made on the first call and never deleted, so it can still be used while the program shuts
    // down.
    static auto* const store = new FKServerDBCenter;
    return store;
}

FKServerDBCenter::FKServerDBCenter() : random(engine::Clock::shared().nextSeed()) {
    DataBase::share();
}

int FKServerDBCenter::addMember(FKDBMemberData member) {
    // The id is the position in the list, whatever the caller had set: 0 for the first member, 1
    // for the next. Removing members would make ids repeat.
    member.id = static_cast<int>(members_.size());
    return members_.emplace_back(std::move(member)).id;
}

FKDBPlayerData& FKServerDBCenter::addPlayer(FKDBPlayerData player) {
    // Set here because the player's file path starts with it.
    player.storagePath = storagePath_;
    return players_.emplace_back(std::move(player));
}

FKDBMemberData* FKServerDBCenter::getMember(int id) {
    return firstOf(members_, [id](const auto& member) { return member.id == id; });
}

FKDBPlayerData* FKServerDBCenter::getPlayer(int uid) {
    return firstOf(players_, [uid](const auto& player) { return player.uid == uid; });
}

std::string FKServerDBCenter::getNickname(int uid) {
    const FKDBMemberData* member = getMember(uid);
    return member ? member->nickname : "";
}

void FKServerDBCenter::addFriend(int uid, int friendUID) {
    // Both players must exist. isFriend rules out duplicates and the player himself. The
    // friendship goes one way: the other player's list is not touched.
    FKDBPlayerData* player = getPlayer(uid);
    if (player && getPlayer(friendUID) && !player->isFriend(friendUID))
        player->friends.push_back({friendUID});
}

void FKServerDBCenter::sendGiftToFriend(int uid, int friendUID, int giftID) {
    if (FKDBPlayerData* player = getPlayer(uid)) player->sendGiftToFriend(friendUID, giftID);
}

FKServerDBCenter::Players FKServerDBCenter::getMyFriends(int uid) {
    const FKDBPlayerData* player = getPlayer(uid);
    if (!player) return {};
    // The uid is tested separately because isFriend counts players as their own friends.
    return allOf(players_,
                 [&](const auto& other) { return other.uid != uid && player->isFriend(other.uid); });
}

FKServerDBCenter::Players FKServerDBCenter::searchPlayerByNickname(int uid, const std::string& prefix) {
    return allOf(players_, [&](const auto& other) {
        // The match is case-sensitive, and an empty prefix fits every other player.
        return other.uid != uid && getNickname(other.uid).starts_with(prefix);
    });
}

FKServerDBCenter::Players FKServerDBCenter::searchPlayersByRand(int uid) {
    const FKDBPlayerData* player = getPlayer(uid);
    if (!player) return {};
    // isFriend is true for the player too, so this one test leaves out both friends and self.
    return random.pick(allOf(players_, [&](const auto& other) { return !player->isFriend(other.uid); }),
                       kMostStrangersOffered);
}

FKDBPlayerDressData* FKServerDBCenter::getPlayerDress(int uid, int type, int partID) {
    return firstOf(dresses_, [&](const auto& part) {
        return part.ownerUID == uid && part.type == type && part.partID == partID;
    });
}

FKServerDBCenter::Dresses FKServerDBCenter::getPlayerDressDataByType(int uid, int type) {
    return allOf(dresses_, [&](const auto& part) {
        return part.ownerUID == uid && (type == kAllPartTypes || part.type == type);
    });
}

float FKServerDBCenter::getEquippedAttrValue(const FKDBPlayerData& player, int type) {
    // The tire is the fallback for any type other than body and head.
    int partID = player.tireID;
    if (type == GameDefine::ItemBody) partID = player.bodyID;
    if (type == GameDefine::ItemHead) partID = player.headID;
    const FKDBPlayerDressData* part = getPlayerDress(player.uid, type, partID);
    return part ? part->attrValue : 0;
}

void FKServerDBCenter::initPlayerDress(int uid) {
    // Resets the parts that the player already has in the store and adds none.
    for (FKDBPlayerDressData* part : getPlayerAllDressData(uid))
        part->reset();
}

FKDBPlayerRaceData* FKServerDBCenter::getPlayerRace(int uid, int raceID) {
    return firstOf(races_, [&](const auto& race) { return race.playerUID == uid && race.raceID == raceID; });
}

FKServerDBCenter::Races FKServerDBCenter::getPlayerAllRaceData(int uid) {
    return allOf(races_, [uid](const auto& race) { return race.playerUID == uid; });
}

FKServerDBCenter::Races FKServerDBCenter::getAllFriendRaceData(int uid, int raceID) {
    const FKDBPlayerData* player = getPlayer(uid);
    if (!player) return {};
    Races races;
    for (const auto& entry : player->friends)
        races.push_back(getPlayerRace(entry.uid, raceID));
    return races;
}

FKServerDBCenter::Races FKServerDBCenter::getRaceRankByPlayer(int raceID, int uid) {
    const FKDBPlayerData* player = getPlayer(uid);
    if (!player) return {};
    // The filter reads rank as updateRankByRaceID leaves it, counted from 0, so the limit of 3
    // admits ranks 0, 1 and 2, and friends at any rank. Stages never played are left out.
    Races ranking = allOf(races_, [&](const auto& race) {
        return race.raceID == raceID && race.playCount > 0 &&
               (race.rank < kLeadersShown || player->isFriend(race.playerUID));
    });
    // Sorts by best time through swaps: 30, 10, 20 becomes 10, 30, 20 and then 10, 20, 30. After
    // the inner loop the place is final, so its rank can be set. The rank goes into the stored
    // record, not into a copy.
    for (auto place = ranking.begin(); place != ranking.end(); ++place) {
        for (auto later = place + 1; later != ranking.end(); ++later) {
            if ((*later)->bestTime < (*place)->bestTime) std::iter_swap(place, later);
        }
        (*place)->rank = madeUpRank(static_cast<int>(place - ranking.begin()));
    }
    return ranking;
}

std::vector<int> FKServerDBCenter::getHotRaceIDs() const {
    std::vector<int> ids;
    std::map<int, std::int64_t> plays;
    for (const FKDBPlayerRaceData& race : races_) {
        // Must come before the sum below, which creates the entry.
        if (!plays.contains(race.raceID)) ids.push_back(race.raceID);
        plays[race.raceID] += std::max(race.playCount, 0);
    }
    engine::logInfo("FKServerDBCenter::getHotRaceIDs%d", static_cast<int>(ids.size()));
    // Most played first. The sort is stable, so races with equal plays stay in the order in which
    // they first appear in the store.
    std::ranges::stable_sort(ids, std::ranges::greater(), [&](int id) { return plays[id]; });
    return ids;
}

std::vector<int> FKServerDBCenter::getBattlePlayerIDs(int uid, int count, const std::vector<int>& given) {
    // Restarts the shared generator from the clock in whole seconds. Equal requests within one
    // second draw the same opponents, and later draws elsewhere continue from this seed.
    random = FKRandom(engine::Clock::shared().epochSeconds());
    std::vector<int> ids = {uid};
    ids.insert(ids.end(), given.begin(), given.end());
    // The ids are not cut down to count: with a count of 2 and three given ids, all four are
    // returned.
    if (count <= std::ssize(ids)) return ids;

    const Players strangers =
        allOf(players_, [&](const auto& other) { return std::ranges::find(ids, other.uid) == ids.end(); });
    // Fills the empty places: a count of 4 with two given ids leaves one to draw. If too few
    // strangers exist, the list stays shorter.
    for (const FKDBPlayerData* stranger : random.pick(strangers, count - static_cast<int>(ids.size())))
        ids.push_back(stranger->uid);
    return ids;
}

void FKServerDBCenter::updateRankByRaceID(int raceID) {
    const Races field = allOf(races_, [raceID](const auto& race) { return race.raceID == raceID; });
    for (FKDBPlayerRaceData* race : field) {
        // The rank is the number of faster records, so the best is 0 and ties share a rank: times
        // of 50, 50 and 60 give 0, 0 and 2.
        race->rank = static_cast<int>(std::ranges::count_if(
            field, [race](const auto* other) { return other->bestTime < race->bestTime; }));
    }
}

void FKServerDBCenter::updateRankForAll() {
    // Goes by the ids in the table, so records of a stage that is not listed there keep their
    // rank.
    for (const auto& [id, background] : DataBase::share()->raceBgTable)
        updateRankByRaceID(id);
}
