// The fake race lists, rankings and opponents.

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/RaceMessages.h"

namespace {

constexpr int kFeaturedRaces = 3;
constexpr std::uint8_t kFeaturedFromMonth = 1;
constexpr std::uint8_t kFeaturedUntilMonth = 2;

/// Name and car.
BattlePlayerData racerOf(const FKDBPlayerData& player) {
    BattlePlayerData racer;
    racer.uid = player.uid;
    racer.nickname = fakeStore().getNickname(player.uid);
    racer.eqCarBody = player.bodyID;
    racer.eqCarHead = player.headID;
    racer.eqCarTire = player.tireID;
    return racer;
}

void listRaces(const GM_PlayerRaceList& request, GM_PlayerRaceList& reply) {
    for (const FKDBPlayerRaceData* race : fakeStore().getPlayerAllRaceData(request.userUID)) {
        // The conversion yields nothing for a null record, and such entries are skipped.
        if (const auto record = FKPlayerRaceClientClass::newPlayerRaceData(race))
            reply.races.push_back(*record);
    }
}

void listPopularRaces(const GM_RaceHotSort& /*request*/, GM_RaceHotSort& reply) {
    reply.raceIDs = fakeStore().getHotRaceIDs();
}

void rank(const GM_RaceRank& request, GM_RaceRank& reply, FKDBPlayerData& player) {
    reply.raceID = request.raceID;
    reply.playerData = FKPlayerClientClass::newPlayerData(player);
    // This call also writes new ranks into the stored records, and newRaceRankData copies them
    // from there, so the rows must be built after it.
    for (const FKDBPlayerRaceData* race : fakeStore().getRaceRankByPlayer(request.raceID, player.uid)) {
        const int uid = race->playerUID;
        // The player's own row is marked as a friend's, because isFriend is true for the player's
        // own uid.
        const auto row = FKPlayerRaceClientClass::newRaceRankData(
            fakeStore().getMember(uid), fakeStore().getPlayer(uid), *race, player.isFriend(uid));
        // A record whose member or player is not in the store makes no row.
        if (row) reply.ranks.push_back(*row);
    }
}

void listFriendsRaces(const GM_FriendsRaceData& request, GM_FriendsRaceData& reply) {
    reply.raceID = request.raceID;
    for (const FKDBPlayerRaceData* race : fakeStore().getAllFriendRaceData(request.userUID, request.raceID)) {
        // The store returns a null entry for each friend without a record on this stage, so race
        // is tested before its uid is read.
        const FKDBPlayerData* other = race ? fakeStore().getPlayer(race->playerUID) : nullptr;
        if (!other) continue;
        // The reference holds until the next append to the list, which is long enough to fill in
        // the three fields below.
        BattlePlayerData& racer = reply.friendRacers.emplace_back(racerOf(*other));
        racer.race_uid = race->raceID;
        racer.bestRecord = race->bestTime;
        // Here the extra value carries the number of plays.
        racer.extraValue = race->playCount;
    }
}

void updateRace(const GM_UpdateRace& request, GM_UpdateRace& reply, FKDBPlayerData& player) {
    reply.isRequest = true;
    reply.updateValue = request.updateValue;
    // Cleared on every update, so tools from an earlier race do not carry over. A special donut
    // then becomes the sole entry, and any other value leaves the list empty.
    player.toolsUsed.clear();
    if (PlaySetting::isSpecialDonut(request.updateValue)) player.toolsUsed.push_back(request.updateValue);
    for (const int id : request.updateIDs) {
        // Marks the stage as seen. Ids without a record for this player are passed over.
        if (FKDBPlayerRaceData* race = fakeStore().getPlayerRace(player.uid, id)) race->isNew = false;
    }
}

void listFeaturedRaces(const GM_FeaturedRace& /*request*/, GM_FeaturedRace& reply) {
    for (int id = 1; id <= kFeaturedRaces; ++id) {
        FeaturedRaceData& race = reply.featuredRaces.emplace_back();
        race.race_uid = id;
        race.start_month = kFeaturedFromMonth;
        race.end_month = kFeaturedUntilMonth;
        // Every race starts and ends on the same day number, one above its id: race 1 runs from
        // day 2 of the first month to day 2 of the second, race 3 from day 4 to day 4.
        race.start_day = race.end_day = static_cast<std::uint8_t>(id + 1);
    }
}

void giveRace(const GM_PlayerRaceData& request, GM_PlayerRaceData& reply) {
    reply.raceID = request.raceID;
    // Without a record on that stage the raceData stays empty, while raceID still tells the client
    // which stage was asked for.
    reply.raceData = FKPlayerRaceClientClass::newPlayerRaceData(
        fakeStore().getPlayerRace(request.userUID, request.raceID));
}

void listFriendsAtPoint(const GM_GetPointFriendInfo& request, GM_GetPointFriendInfo& reply,
                        FKDBPlayerData& player) {
    engine::logInfo("PointID:%d", request.pointID);
    reply.pointID = request.pointID;
    reply.queryKind = request.queryKind;
    auto& found = reply.pointFriends;
    for (const auto& entry : player.friends) {
        const FKDBPlayerData* other = fakeStore().getPlayer(entry.uid);
        // Compares the friend's present point, so friends who have moved on are not listed.
        if (!other || other->pointID != request.pointID) continue;
        PointPlayerData& record = found.emplace_back();
        record.uid = other->uid;
        record.accountType = other->accountType;
        record.fbID = other->socialID;
    }
    // The kind doubles as the number of friends to keep. The clamp turns a negative one into 0 and
    // a large one into the whole list, which keeps the iterator below in range.
    const auto kept = std::clamp<std::ptrdiff_t>(request.queryKind, 0, std::ssize(found));
    // Drops from the front and keeps the last ones in friend order: with 5 found and a kind of 2,
    // the first three go. A kind of 0 empties the list.
    found.erase(found.begin(), found.end() - kept);
}

// Starts from racerOf and adds what a race needs: tools, level, part values, way of playing and
// best time. It serves the asking player's own entry as well as those of the opponents.
BattlePlayerData opponentOf(const FKDBPlayerData& player, int raceID) {
    // Part values are floats in the store but 16-bit whole numbers in this message, so they are
    // narrowed here.
    const auto attribute = [&](int type) {
        return static_cast<std::int16_t>(cells::truncate(fakeStore().getEquippedAttrValue(player, type)));
    };
    BattlePlayerData racer = racerOf(player);
    racer.accountType = static_cast<std::int8_t>(player.accountType);
    racer.fbID = player.socialID;
    racer.useToolIDs = player.toolsUsed;
    racer.lv = static_cast<std::int16_t>(player.level);
    racer.eqHeadAttrValue = attribute(GameDefine::ItemHead);
    racer.eqBodyAttrValue = attribute(GameDefine::ItemBody);
    racer.eqTireAttrValue = attribute(GameDefine::ItemTire);
    // The same figures go to every racer, as takeResult last stored them.
    if (const auto& statistics = fakeStore().raceStatistics) racer.statistics = statistics->speed;
    // A racer without a record on this stage keeps the default bestRecord.
    if (const FKDBPlayerRaceData* race = fakeStore().getPlayerRace(player.uid, raceID))
        racer.bestRecord = race->bestTime;
    return racer;
}

void findOpponents(const GM_BattleData& request, GM_BattleData& reply, FKDBPlayerData& player) {
    reply.isTrail = request.isTrail;
    reply.race_id = request.race_id;
    reply.gamePlayerNumber = request.gamePlayerNumber;
    // The list begins with the asking player, followed by excludeIDs. Those are part of the answer
    // too; being listed already merely keeps them from being drawn again.
    for (const int uid :
         fakeStore().getBattlePlayerIDs(player.uid, request.gamePlayerNumber, request.excludeIDs)) {
        // An id without a player is skipped, so fewer racers than gamePlayerNumber may be
        // returned.
        if (const FKDBPlayerData* racer = fakeStore().getPlayer(uid))
            reply.players.push_back(opponentOf(*racer, request.race_id));
    }
}

}  // namespace

FKPlayerRaceClientClass::FKPlayerRaceClientClass() {
    answer(listRaces);
    answer(rank);
    answer(listPopularRaces);
    answer(listFriendsRaces);
    answer(updateRace);
    answer(listFeaturedRaces);
    answer(giveRace);
    answer(listFriendsAtPoint);
}

// Takes a pointer so that callers can pass a store lookup straight in; null comes back as an empty
// optional.
std::optional<PlayerRaceData> FKPlayerRaceClientClass::newPlayerRaceData(const FKDBPlayerRaceData* race) {
    if (!race) return std::nullopt;
    PlayerRaceData record;
    record.playerUID = race->playerUID;
    record.raceUID = race->raceID;
    record.rank = race->rank;
    record.playCount = race->playCount;
    // The store keeps the time in 64 bits, the message in an int.
    record.recordTime = static_cast<int>(race->bestTime);
    record.star = race->stars;
    record.isBuy = race->isBought;
    record.limitTime = race->limitTime;
    record.isNew = race->isNew;
    return record;
}

// Both lookups may fail, so they come as pointers and either null gives no row. The race is a
// reference, since the caller already holds it. The friendship is passed in because it depends on
// who is asking.
std::optional<RaceRankData> FKPlayerRaceClientClass::newRaceRankData(const FKDBMemberData* member,
                                                                     const FKDBPlayerData* player,
                                                                     const FKDBPlayerRaceData& race,
                                                                     bool isFriend) {
    if (!member || !player) return std::nullopt;
    RaceRankData row;
    row.race_uid = race.raceID;
    row.player_uid = race.playerUID;
    row.rank = race.rank;
    row.bestRecordTime = race.bestTime;
    row.nickname = member->nickname;
    row.eqCarBodyID = player->bodyID;
    row.eqCarHeadID = player->headID;
    row.eqCarTireID = player->tireID;
    row.checkFriend = isFriend;
    return row;
}

FKBattleClientClass::FKBattleClientClass() {
    answer(findOpponents);
}
