#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>

/// One featured (event) race and the period in which it is open.
class FeaturedRaceData : public ServerRecord {
public:
    static constexpr std::uint8_t kNoDate = 255;

    void layout(Wire& wire) override;
    void print() const;

    int race_uid = -1;
    int start_year = -1;
    std::uint8_t start_month = kNoDate;
    std::uint8_t start_day = kNoDate;
    int startTime = -1;
    int end_year = -1;
    std::uint8_t end_month = kNoDate;
    std::uint8_t end_day = kNoDate;
    int endTime = -1;
};
