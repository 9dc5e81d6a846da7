/*
 * Describes the bodies of the race messages, with one field sequence for reading and writing.
 * `RequestOrReply::layout` handles `isRequest` first and then calls `layoutFields`, so a branch on
 * the flag works in both directions. The order of the fields is the wire format, and sender and
 * receiver must agree on it.
 */
#include "Server/Messages/RaceMessages.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void GM_PlayerRaceList::layoutFields(Wire& wire) {
    wire(raceType);
    wire.list32(races);
}

void GM_RaceHotSort::layoutFields(Wire& wire) {
    wire.list32(raceIDs);
}

void GM_RaceRank::layoutFields(Wire& wire) {
    wire(raceID);
    wire.list32(ranks);
    wire(raceType);
    // A request ends after `raceType`.
    if (!isRequest) wire(playerData);
}

void GM_FriendsRaceData::layoutFields(Wire& wire) {
    wire(raceType, raceID);
    wire.list32(friendRacers);
}

void GM_UpdateRace::layoutFields(Wire& wire) {
    wire(raceID, updateValue);
    wire.list32(updateIDs);
}

// `other` must not be null.
void GM_UpdateRace::copyData(const GM_UpdateRace* other) {
    isRequest = other->isRequest;
    raceID = other->raceID;
    updateValue = other->updateValue;
    updateIDs = other->updateIDs;
}

void GM_BattleData::layoutFields(Wire& wire) {
    wire(gamePlayerNumber, raceType, race_id, isTrail);
    wire.list32(excludeIDs);
    wire.list32(players);
}

void GM_BattleData::print() const {
    engine::logInfo("===GM_BattleData===");
    engine::logInfo("userUID:%d", userUID);
    engine::logInfo("race_id:%d", race_id);
    engine::logInfo("gamePlayerNumber:%d", gamePlayerNumber);
    engine::logInfo("isTrail:%d", isTrail);
    // Joins the IDs with commas: 4 and 7 give "[4,7]", an empty list gives "[]".
    std::string excluded;
    for (const int id : excludeIDs)
        excluded += (excluded.empty() ? "" : ",") + std::to_string(id);
    engine::logInfo("[%s]", excluded.c_str());
    for (const auto& player : players)
        player.print();
}

void GM_FeaturedRace::layoutFields(Wire& wire) {
    wire.list32(featuredRaces);
}

void GM_PlayerRaceData::layoutFields(Wire& wire) {
    wire(raceType, raceID);
    if (!isRequest) wire(raceData);
}

void GM_GetPointFriendInfo::layoutFields(Wire& wire) {
    wire(pointID);
    // In a reply the friends stand between `pointID` and `queryKind`; in a request the two are
    // adjacent.
    if (!isRequest) wire.list16(pointFriends);
    wire(queryKind);
}
