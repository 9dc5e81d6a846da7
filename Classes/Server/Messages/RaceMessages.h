#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/BattlePlayerData.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/PointPlayerData.h"
#include "Server/Records/RaceRankData.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The player's progress on all races of one kind.
class GM_PlayerRaceList : public TypedMessage<packet_type::kPlayerRaceList> {
public:
    std::vector<PlayerRaceData> races;
    std::int8_t raceType = 0;  ///< 0 point race, 1 event race

private:
    void layoutFields(Wire& wire) override;
};

/// The most popular races.
class GM_RaceHotSort : public TypedMessage<packet_type::kRaceHotSort> {
public:
    std::vector<int> raceIDs;

private:
    void layoutFields(Wire& wire) override;
};

/// The ranking of one race, with the player's own record.
class GM_RaceRank : public TypedMessage<packet_type::kRaceRank> {
public:
    int raceID = 0;
    std::int8_t raceType = 0;  ///< 0 point race, 1 event race
    std::vector<RaceRankData> ranks;
    PlayerData playerData;  ///< reply

private:
    void layoutFields(Wire& wire) override;
};

/// The friends' records on one race.
class GM_FriendsRaceData : public TypedMessage<packet_type::kFriendsRaceData> {
public:
    std::int8_t raceType = 0;  ///< 0 point race, 1 event race
    int raceID = 0;
    std::vector<BattlePlayerData> friendRacers;

private:
    void layoutFields(Wire& wire) override;
};

/// An update of a race record.
class GM_UpdateRace : public TypedMessage<packet_type::kUpdateRace> {
public:
    /// Copies the body, not the header.
    void copyData(const GM_UpdateRace* other);

    int raceID = 0;
    int updateValue = 0;
    std::vector<int> updateIDs;

private:
    void layoutFields(Wire& wire) override;
};

/// Asks for the opponents of an event race, or for a ghost racer, and brings them.
class GM_BattleData : public TypedMessage<packet_type::kBattleData> {
public:
    void print() const;

    int gamePlayerNumber = 0;  ///< racers wanted
    std::int8_t raceType = 0;  ///< 0 point race, 1 event race
    int race_id = 0;
    bool isTrail = false;         ///< a ghost racer in place of opponents
    std::vector<int> excludeIDs;  ///< users who must not be chosen
    std::vector<BattlePlayerData> players;

private:
    void layoutFields(Wire& wire) override;
};

/// The featured (event) races.
class GM_FeaturedRace : public TypedMessage<packet_type::kFeaturedRace> {
public:
    std::vector<FeaturedRaceData> featuredRaces;

private:
    void layoutFields(Wire& wire) override;
};

/// The player's progress on one race.
class GM_PlayerRaceData : public TypedMessage<packet_type::kPlayerRaceData> {
public:
    std::int8_t raceType = 0;  ///< 0 point race, 1 event race
    int raceID = 0;
    std::optional<PlayerRaceData> raceData;  ///< reply: none for a race never run

private:
    void layoutFields(Wire& wire) override;
};

/// The friends who have reached a map point.
class GM_GetPointFriendInfo : public TypedMessage<packet_type::kGetPointFriendInfo> {
public:
    int pointID = 0;
    std::vector<PointPlayerData> pointFriends;  ///< reply
    std::int16_t queryKind = 0;

private:
    void layoutFields(Wire& wire) override;
};
