#pragma once

#include "Server/Records/NewPlayStatistics.h"
#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A racer: an opponent that the server sends, or the player's own entry in a race.
class BattlePlayerData : public ServerRecord {
public:
    void layout(Wire& wire) override;
    void print() const;

    /// Keeps a copy of `source`, or no statistics when it is null.
    void copyNewStatistics(const NewPlayStatistics* source);

    int uid = 0;
    std::int8_t accountType = 0;
    std::int64_t fbID = 0;
    int race_uid = 0;
    std::string nickname;
    std::optional<NewPlayStatistics> statistics;  ///< survives reading a record that has none
    int eqCarHead = 0;
    int eqCarBody = 0;
    int eqCarTire = 0;
    std::int16_t eqHeadAttrValue = 0;
    std::int16_t eqBodyAttrValue = 0;
    std::int16_t eqTireAttrValue = 0;
    std::vector<int> useToolIDs;  ///< the props that the racer brings into the race
    std::int64_t bestRecord = 0;  ///< in milliseconds
    int extraValue = 0;
    std::int16_t lv = 0;
};
