#pragma once

#include <cstdint>
#include <vector>

#include "Server/Records/BattlePlayerData.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/PointPlayerData.h"
#include "Server/Records/RaceRankData.h"
#include "Server/Services/Service.h"

class GM_UpdateRace;
class PlayerData;

/// Hears the replies of `PlayerRaceServerClass`.
class PlayerRaceServerHandleDelg : public zqLib::WeakListener {
public:
    virtual void rec_UpdateRace(int /*updateValue*/) {}
    virtual void rec_GetPlayerAllRaceData(int /*userID*/, const std::vector<PlayerRaceData>& /*races*/) {}
    virtual void rec_GetAllFriendRaceData(const std::vector<BattlePlayerData>& /*racers*/) {}
    virtual void rec_GetRaceRankWithMyID(int /*raceID*/, const std::vector<RaceRankData>& /*ranks*/,
                                         const PlayerData* /*ownRecord*/) {}
    virtual void rec_GetHotSortIDs(const std::vector<int>& /*raceIDs*/) {}
    virtual void rec_FeaturedRace(const std::vector<FeaturedRaceData>& /*races*/) {}
    /// The record is null for a race that the player has never run.
    virtual void rec_GetPlayerRaceData(int /*raceID*/, const PlayerRaceData* /*record*/) {}
    virtual void rec_GetPointFriendsInfo(int /*pointID*/, const std::vector<PointPlayerData>& /*friends*/) {}
};

/// Race records, rankings, featured races and the friends at a map point.
///
/// A race type is 0 for point races and 1 for event races.
class PlayerRaceServerClass : public Service<PlayerRaceServerClass, PlayerRaceServerHandleDelg> {
public:
    void send_GetPlayerAllRaceData(std::int8_t raceType);
    void send_GetHotSortIDs();
    /// `userID` is not sent: the header already names the player.
    void send_GetRaceRankWithMyID(std::int8_t raceType, int raceID, int userID);
    /// Always asks for the point race, whatever `raceType` is.
    void send_GetAllFriendRaceData(std::int8_t raceType, int raceID);
    void send_UpdateRace(const GM_UpdateRace* source);
    void send_FeaturedRace();
    void send_GetPlayerRaceData(std::int8_t raceType, int raceID);
    void send_GetPointFriendsInfo(int pointID, int kind);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    PlayerRaceServerClass();
};
