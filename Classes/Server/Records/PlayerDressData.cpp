#include "Server/Records/PlayerDressData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void PlayerDressData::layout(Wire& wire) {
    wire(dressType, dressUID, playerUID, isBuy, isNew, attrType, attrValue, limitTime);
    wire.as<std::int64_t>(end_Time);
    wire(getCount);
}

void PlayerDressData::print() const {
    engine::logInfo("===PlayerDressData===");
    engine::logInfo("dressType:%d", dressType);
    engine::logInfo("dressUID:%d", dressUID);
    engine::logInfo("playerUID:%d", playerUID);
    engine::logInfo("isBuy:%d", isBuy);
    engine::logInfo("isNew:%d", isNew);
    engine::logInfo("attrType:%d", attrType);
    engine::logInfo("limitTime:%d", limitTime);
    engine::logInfo("end_Time:%d", end_Time);
    engine::logInfo("getCount:%d", getCount);
}
