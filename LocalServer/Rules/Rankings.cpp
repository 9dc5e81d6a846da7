/*
 * Answers what the game asks about times and places: the player's progress, the ranking of a race,
 * friends' records, which stages are popular and which races are featured. Ranks and ordered rows
 * come from `Standings`, built anew for a given race, while names and equipment are looked up by
 * player id. Requests for an unknown race are turned away before that. `racerOf` also serves the
 * search for opponents, where it turns a best time into a driving speed.
 */
#include "LocalServer/Rules/Rankings.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Rules/Racing.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Standings.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/RaceMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

constexpr std::size_t kRankingRows = 50;
constexpr std::size_t kFriendsAtPoint = 3;

// An opponent drives as fast as the stage's own rival if their best time is this, and within these bounds
// of that speed otherwise, so that every pairing can be won.
constexpr float kParMilliseconds = 66000;
constexpr float kSlowestPace = 0.9F;
constexpr float kFastestPace = 1.15F;

// Looks the record up without creating one, so asking about a race that was never driven leaves
// the player unchanged. The empty record stands for no plays and no time.
RaceRecord recordIn(const Player& player, int raceType, int raceID) {
    const auto found = player.records[raceType].find(raceID);
    return found == player.records[raceType].end() ? RaceRecord{} : found->second;
}

PlayerRaceData progressIn(const Visit& visit, int raceType, int raceID) {
    const RaceRecord record = recordIn(visit.player, raceType, raceID);
    PlayerRaceData progress;
    progress.playerUID = visit.player.id;
    progress.raceUID = raceID;
    // The rank comes from the standings, not from the record, so it can change without the player
    // racing again.
    progress.rank = rankOf(visit, raceType, raceID);
    progress.playCount = record.plays;
    progress.recordTime = record.bestMilliseconds;
    progress.star = static_cast<std::int8_t>(record.stars);
    progress.isNew = record.plays == 0;
    progress.limitTime = -1;
    progress.end_Time = -1;
    return progress;
}

void sendProgress(Visit& visit, GM_PlayerRaceData& message) {
    if (isRace(visit.catalog, message.raceType, message.raceID))
        message.raceData = progressIn(visit, message.raceType, message.raceID);
}

void sendAllProgress(Visit& visit, GM_PlayerRaceList& message) {
    message.races.clear();
    for (const auto& [id, stage] : visit.catalog.stages) {
        // The stages are the full list, so for event races this check leaves just the featured
        // ones.
        if (isRace(visit.catalog, message.raceType, id))
            message.races.push_back(progressIn(visit, message.raceType, id));
    }
}

void sendRanking(Visit& visit, GM_RaceRank& message) {
    message.playerData = recordOf(visit.catalog, visit.player);
    message.ranks.clear();
    if (!isRace(visit.catalog, message.raceType, message.raceID)) return;

    // The first rows, and the sender's own below them.
    const Standings standings(visit, message.raceType, message.raceID);
    std::vector<Standing> rows = standings.first(kRankingRows);
    // Someone without a time gets no row. Someone already among the first rows must not appear
    // twice; a player ranked 73rd is added as the 51st row and keeps the rank 73.
    const int senderTime = bestTimeOf(visit.player, message.raceType, message.raceID);
    if (senderTime > 0 && std::ranges::count(rows, visit.player.id, &Standing::playerID) == 0)
        rows.push_back({visit.player.id, senderTime, standings.senderRank()});

    std::vector<int> ids;
    std::ranges::transform(rows, std::back_inserter(ids), &Standing::playerID);
    // Looks up all the players shown in one call instead of one call per row.
    const std::map<int, Card> cards = visit.findCards(ids);
    for (const auto& [id, milliseconds, rank] : rows) {
        const Card& card = cards.at(id);
        RaceRankData& row = message.ranks.emplace_back();
        row.race_uid = message.raceID;
        row.player_uid = id;
        row.rank = rank;
        row.nickname = card.nickname;
        row.bestRecordTime = milliseconds;
        row.eqCarTireID = card.equipped[ItemTire];
        row.eqCarBodyID = card.equipped[ItemBody];
        row.eqCarHeadID = card.equipped[ItemHead];
        row.checkFriend = visit.player.friends.contains(id);
        row.accountType = static_cast<std::uint8_t>(card.accountKind);
    }
}

void sendFriendsRecords(Visit& visit, GM_FriendsRaceData& message) {
    message.friendRacers.clear();
    if (!isRace(visit.catalog, message.raceType, message.raceID)) return;
    const Standings standings(visit, message.raceType, message.raceID);
    // Each friend is taken as seen on this race, because `racerOf` reads both the best time and
    // the equipment from the player it is given.
    for (const Standing& row : standings.of(visit.player.friends))
        message.friendRacers.push_back(racerOf(visit.catalog,
                                               visit.seenOn(row.playerID, message.raceType, message.raceID),
                                               message.raceType, message.raceID));
}

void sendFriendsAtPoint(Visit& visit, GM_GetPointFriendInfo& message) {
    for (const int id : visit.player.friends) {
        const std::optional<Player> other = visit.findPlayer(id);
        // Skips friends who cannot be found or stand at another point, and adds none once the list
        // holds three.
        if (!other || other->pointID != message.pointID || message.pointFriends.size() == kFriendsAtPoint)
            continue;
        PointPlayerData& entry = message.pointFriends.emplace_back();
        entry.uid = id;
        entry.accountType = static_cast<std::uint8_t>(other->accountKind);
    }
}

void sendPopularRaces(Visit& visit, GM_RaceHotSort& message) {
    // The stored totals count the sender as stored; the sender counts as the visit has them.
    std::map<int, std::int64_t> plays = visit.store.plays(kStageRace);
    // Without this the sender would count twice: if the stored total of 120 includes 7 of theirs
    // and the visit has 8, the result is 120 - 7 + 8 = 121.
    for (const auto& [id, stage] : visit.catalog.stages)
        plays[id] -= visit.store.storedRecord(visit.player.id, kStageRace, id).second;
    for (const auto& [id, record] : visit.player.records[kStageRace])
        plays[id] += record.plays;
    // Computer players are kept in the catalog, so their plays are added separately.
    for (const Player& player : visit.catalog.computerPlayers) {
        for (const auto& [id, record] : player.records[kStageRace])
            plays[id] += record.plays;
    }
    visit.catalog.stages.getDataIDs(message.raceIDs);
    // Most played first. The stable sort leaves stages with equal plays in the order in which the
    // catalog gave them.
    std::ranges::stable_sort(message.raceIDs, std::greater{},
                             [&](int id) { return static_cast<int>(plays[id]); });
}

/// The same three races are open all year round.
void sendFeaturedRaces(Visit& visit, GM_FeaturedRace& message) {
    const std::time_t now = visit.now;
    std::tm today{};
    localtime_r(&now, &today);

    message.featuredRaces.clear();
    for (const int id : visit.catalog.featuredRaces()) {
        FeaturedRaceData& race = message.featuredRaces.emplace_back();
        race.race_uid = id;
        // `tm_year` counts from 1900. The dates run from 1 January to 31 December of the current
        // local year, so they move on by themselves at New Year.
        race.start_year = race.end_year = 1900 + today.tm_year;
        race.start_month = race.start_day = 1;
        race.end_month = 12;
        race.end_day = 31;
    }
}

}  // namespace

// Builds the standings for this one answer; code that needs rows as well should keep its own
// `Standings` and ask that.
int rankOf(const Visit& visit, int raceType, int raceID) {
    return Standings(visit, raceType, raceID).senderRank();
}

// The race must have passed `isRace`, since the stage entry is used below without a null check.
// The best time is read from `player`, so the caller has to pass the player with the record for
// this race filled in.
BattlePlayerData racerOf(const Catalog& catalog, const Player& player, int raceType, int raceID) {
    const auto value = [&](int type) {
        // The message holds whole numbers, so the fraction of a part's value is cut off.
        return static_cast<std::int16_t>(equippedValue(catalog, player, type));
    };
    BattlePlayerData racer;
    racer.uid = player.id;
    racer.accountType = static_cast<std::int8_t>(player.accountKind);
    racer.race_uid = raceID;
    racer.nickname = player.nickname;
    racer.lv = static_cast<std::int16_t>(player.level);
    racer.eqCarTire = player.equipped[ItemTire];
    racer.eqCarBody = player.equipped[ItemBody];
    racer.eqCarHead = player.equipped[ItemHead];
    racer.eqTireAttrValue = value(ItemTire);
    racer.eqBodyAttrValue = value(ItemBody);
    racer.eqHeadAttrValue = value(ItemHead);
    racer.bestRecord = recordIn(player, raceType, raceID).bestMilliseconds;

    // The averages that the game reports are mixed over all tracks, so the pace comes from the best time on
    // this one. Like them it is a distance per second, which the stage's speeds are not.
    constexpr float kSpeedPerDistance = 10;
    const PointInfo* stage = catalog.stages.getInfo(raceID);
    // A best time of 60000 gives a pace of 1.1, and one of 50000 gives 1.32, which is held to
    // 1.15. No time gives 0, which becomes the slowest pace. With stage speeds of 200 and 300, the
    // pace of 1.1 yields 250 / 10 * 1.1 = 27.5.
    const float pace = racer.bestRecord > 0 ? kParMilliseconds / static_cast<float>(racer.bestRecord) : 0;
    racer.statistics.emplace().addData((stage->aiMinSpeed + stage->aiMaxSpeed) / 2 / kSpeedPerDistance *
                                       std::clamp(pace, kSlowestPace, kFastestPace));
    return racer;
}

void addRankingRules(Routes& routes) {
    routes.on(sendProgress);
    routes.on(sendAllProgress);
    routes.on(sendRanking);
    routes.on(sendFriendsRecords);
    routes.on(sendFriendsAtPoint);
    routes.on(sendPopularRaces);
    routes.on(sendFeaturedRaces);
}

}  // namespace localserver
