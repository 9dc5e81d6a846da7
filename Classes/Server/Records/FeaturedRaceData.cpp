/*
 * Carries a featured race and its opening period over the wire, and logs its dates without the two
 * times.
 */
#include "Server/Records/FeaturedRaceData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void FeaturedRaceData::layout(Wire& wire) {
    wire(race_uid, start_year, start_month, start_day);
    // The field is an `int` but takes 64 bits on the wire; `endTime` does the same.
    wire.as<std::int64_t>(startTime);
    wire(end_year, end_month, end_day);
    wire.as<std::int64_t>(endTime);
}

void FeaturedRaceData::print() const {
    engine::logInfo("===FeaturedRaceData===");
    engine::logInfo("race_uid:%d", race_uid);
    engine::logInfo("start_year:%d", start_year);
    engine::logInfo("start_month:%d", start_month);
    engine::logInfo("start_day:%d", start_day);
    engine::logInfo("end_year:%d", end_year);
    engine::logInfo("end_month:%d", end_month);
    engine::logInfo("end_day:%d", end_day);
}
