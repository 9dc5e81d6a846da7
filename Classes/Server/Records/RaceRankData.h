#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// One row of a race's ranking.
class RaceRankData : public ServerRecord {
public:
    RaceRankData() = default;

    /// A copy of `source`, or a new record when it is null.
    explicit RaceRankData(const RaceRankData* source);

    void layout(Wire& wire) override;
    void print() const;

    int race_uid = -1;
    int player_uid = -1;
    int rank = -1;
    std::string nickname;
    std::int64_t bestRecordTime = -1;  ///< in milliseconds
    int eqCarHeadID = -1;
    int eqCarBodyID = -1;
    int eqCarTireID = -1;
    bool checkFriend = false;
    std::uint8_t accountType = 0;
    std::string openIDtype;
    std::int64_t fbID = 0;
};
