#pragma once

#include <optional>

#include "Server/Fake/Handlers/FKHandler.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerDressData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/RaceRankData.h"

// The fake server's handlers. Their answers are made up for development, and are not the game's rules:
// those are in LocalServer/.

/// The handshake, which always succeeds.
class FKConnectClientClass : public FKSingleHandler<FKConnectClientClass> {
public:
    FKConnectClientClass();
};

/// Log-ins, which always succeed: the account is the uid of one of the stored players.
///
/// An account of the form keyword, value, "E", uid changes that player first.
class FKLoginClientClass : public FKSingleHandler<FKLoginClientClass> {
public:
    /// In the order of their keywords in the build settings.
    enum class Command { RestartTutorial, SetLevel, SetPCoins, SetStars, SetStage, Reset };

    FKLoginClientClass();

    static std::string accountFor(Command command, int value, int uid);
};

/// The player's record, equipment, race results, calendar, keys, props and mail.
class FKPlayerClientClass : public FKSingleHandler<FKPlayerClientClass> {
public:
    FKPlayerClientClass();

    static PlayerData newPlayerData(const FKDBPlayerData& player);
};

/// Race records, rankings, featured races and the friends at a stage.
class FKPlayerRaceClientClass : public FKSingleHandler<FKPlayerRaceClientClass> {
public:
    FKPlayerRaceClientClass();

    /// Both give nothing when a record is missing.
    static std::optional<PlayerRaceData> newPlayerRaceData(const FKDBPlayerRaceData* race);
    static std::optional<RaceRankData> newRaceRankData(const FKDBMemberData* member,
                                                       const FKDBPlayerData* player,
                                                       const FKDBPlayerRaceData& race, bool isFriend);
};

/// The opponents of a race.
class FKBattleClientClass : public FKSingleHandler<FKBattleClientClass> {
public:
    FKBattleClientClass();
};

/// Friends, and the keys that they are sent.
class FKFriendClientClass : public FKSingleHandler<FKFriendClientClass> {
public:
    FKFriendClientClass();

    static FriendBaseData newFriendBaseData(const FKDBPlayerData& player, const std::string& nickname,
                                            float headValue, float bodyValue, float tireValue);
};

/// Buying and selling.
class FKItemClientClass : public FKSingleHandler<FKItemClientClass> {
public:
    FKItemClientClass();
};

/// The car parts owned, and the capsule draw.
class FKPlayerDressClientClass : public FKSingleHandler<FKPlayerDressClientClass> {
public:
    FKPlayerDressClientClass();

    static std::optional<PlayerDressData> newPlayerDressData(const FKDBPlayerDressData* part);
};

/// The daily mission, which is always fulfilled.
class FKDailyClientClass : public FKSingleHandler<FKDailyClientClass> {
public:
    FKDailyClientClass();
};

/// The tutorial's progress and its two gifts.
class FKTeachingClientClass : public FKSingleHandler<FKTeachingClientClass> {
public:
    FKTeachingClientClass();
};

/// Special pieces bought during a race.
class FKBusinessClientClass : public FKSingleHandler<FKBusinessClientClass> {
public:
    FKBusinessClientClass();
};
