#include "Server/Records/PlayerRaceData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

PlayerRaceData::PlayerRaceData(const PlayerRaceData* source) {
    if (source) *this = *source;
}

void PlayerRaceData::layout(Wire& wire) {
    wire(playerUID, raceUID, rank, playCount);
    wire.as<std::int64_t>(recordTime);
    wire(star);
    wire.as<std::int32_t>(isBuy);
    wire.as<std::int32_t>(isNew);
    wire(limitTime);
    wire.as<std::int64_t>(end_Time);
}

void PlayerRaceData::print() const {
    engine::logInfo("===PlayerRaceData===");
    engine::logInfo("playerUID:%d", playerUID);
    engine::logInfo("raceUID:%d", raceUID);
    engine::logInfo("rank:%d", rank);
    engine::logInfo("playCount:%d", playCount);
    engine::logInfo("star:%d", star);
    engine::logInfo("isBuy:%d", isBuy);
    engine::logInfo("limitTime:%d", limitTime);
    engine::logInfo("isNew:%d", isNew);
    engine::logInfo("end_Time:%d", end_Time);
}
