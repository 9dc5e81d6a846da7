#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>

/// The player's progress on one race, a map point or an event race.
class PlayerRaceData : public ServerRecord {
public:
    PlayerRaceData() = default;

    /// A copy of `source`, or a new record when it is null.
    explicit PlayerRaceData(const PlayerRaceData* source);

    void layout(Wire& wire) override;
    void print() const;

    int playerUID = 0;
    int raceUID = 0;
    int rank = 0;
    int playCount = 0;
    int recordTime = 0;  ///< best time in milliseconds
    std::int8_t star = 0;
    bool isBuy = false;
    int limitTime = 0;
    bool isNew = false;
    int end_Time = 0;
};
