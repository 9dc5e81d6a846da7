#include "Server/Services/PlayerRaceServerClass.h"

#include "Engine/Base/Log.h"
#include "Server/Messages/RaceMessages.h"

PlayerRaceServerClass::PlayerRaceServerClass()
    : Service({packet_type::kPlayerRaceList, packet_type::kRaceRank, packet_type::kRaceHotSort,
               packet_type::kFriendsRaceData, packet_type::kUpdateRace, packet_type::kFeaturedRace,
               packet_type::kPlayerRaceData, packet_type::kGetPointFriendInfo}) {}

void PlayerRaceServerClass::send_GetPlayerAllRaceData(std::int8_t raceType) {
    auto* request = zqLib::NEW<GM_PlayerRaceList>();
    request->raceType = raceType;
    sendLogged(request);
}

void PlayerRaceServerClass::send_GetHotSortIDs() {
    sendLogged(zqLib::NEW<GM_RaceHotSort>());
}

void PlayerRaceServerClass::send_GetRaceRankWithMyID(std::int8_t raceType, int raceID, int /*userID*/) {
    auto* request = zqLib::NEW<GM_RaceRank>();
    request->raceType = raceType;
    request->raceID = raceID;
    send(request);
}

void PlayerRaceServerClass::send_GetAllFriendRaceData(std::int8_t /*raceType*/, int raceID) {
    auto* request = zqLib::NEW<GM_FriendsRaceData>();
    request->raceID = raceID;
    sendLogged(request);
}

void PlayerRaceServerClass::send_UpdateRace(const GM_UpdateRace* source) {
    auto* request = zqLib::NEW<GM_UpdateRace>();
    request->copyData(source);
    request->isRequest = true;
    sendLogged(request);
}

void PlayerRaceServerClass::send_FeaturedRace() {
    send(zqLib::NEW<GM_FeaturedRace>());
}

void PlayerRaceServerClass::send_GetPlayerRaceData(std::int8_t raceType, int raceID) {
    auto* request = zqLib::NEW<GM_PlayerRaceData>();
    request->raceType = raceType;
    request->raceID = raceID;
    sendLogged(request);
}

void PlayerRaceServerClass::send_GetPointFriendsInfo(int pointID, int kind) {
    auto* request = zqLib::NEW<GM_GetPointFriendInfo>();
    request->pointID = pointID;
    request->queryKind = static_cast<std::int16_t>(kind);
    send(request);
}

void PlayerRaceServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_PlayerRaceList>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetPlayerAllRaceData(reply.userUID, reply.races);
    });
    deliver<GM_RaceHotSort>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetHotSortIDs(reply.raceIDs);
    });
    deliver<GM_RaceRank>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetRaceRankWithMyID(reply.raceID, reply.ranks, &reply.playerData);
    });
    deliver<GM_FriendsRaceData>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetAllFriendRaceData(reply.friendRacers);
    });
    deliver<GM_UpdateRace>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_UpdateRace(reply.updateValue);
    });
    deliver<GM_FeaturedRace>(packetType, buffer, [](auto& listener, const auto& reply) {
        for (const auto& race : reply.featuredRaces) {
            engine::logInfo("Race_uid = %d", race.race_uid);
            engine::logInfo("Start_Time = %d 月 %d 日", race.start_month, race.start_day);
            engine::logInfo("End_Time = %d 月 %d 日", race.end_month, race.end_day);
        }
        listener.rec_FeaturedRace(reply.featuredRaces);
    });
    deliver<GM_PlayerRaceData>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetPlayerRaceData(reply.raceID, reply.raceData ? &*reply.raceData : nullptr);
    });
    deliver<GM_GetPointFriendInfo>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetPointFriendsInfo(reply.pointID, reply.pointFriends);
    });
}
