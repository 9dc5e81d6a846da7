#pragma once

#include "Server/Records/ServerRecord.h"

/// One day of the daily log-in calendar and its reward.
class DayData : public ServerRecord {
public:
    void layout(Wire& wire) override;

    int day = 0;
    int itemType = 0;
    int itemID = 0;
    int itemCount = 0;
};
