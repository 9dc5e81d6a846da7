#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>

/// The figures of a day's mission as a record of their own. No message carries one.
class DayMission : public ServerRecord {
public:
    void layout(Wire& wire) override;

    int missionValue1 = 0;
    int missionValue2 = 0;
    int missionValue3 = 0;
    int missionValue4 = 0;
    int missionValue5 = 0;
    std::int8_t missionFlag = 0;
};
