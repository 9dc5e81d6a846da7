/*
 * Carries a racer over the wire, logs its main figures and manages its optional statistics.
 */
#include "Server/Records/BattlePlayerData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void BattlePlayerData::layout(Wire& wire) {
    // Reading goes into a copy, so a record without statistics leaves the old ones in place. When
    // writing, the copy is what gets sent.
    auto carried = statistics;
    wire(uid, race_uid, nickname, carried);
    if (wire.hasRead() && carried) statistics = carried;
    wire(eqCarHead, eqCarBody, eqCarTire, bestRecord, extraValue);
    wire(eqHeadAttrValue, eqBodyAttrValue, eqTireAttrValue, lv);
    wire.list16(useToolIDs);
    wire(accountType, fbID);
}

void BattlePlayerData::print() const {
    engine::logInfo("===BattlePlayerData===");
    engine::logInfo("uid:%d", uid);
    engine::logInfo("race_uid:%d", race_uid);
    engine::logInfo("nickname:%s", nickname.c_str());
    engine::logInfo("eqCarHead:%d", eqCarHead);
    engine::logInfo("eqCarBody:%d", eqCarBody);
    engine::logInfo("eqCarTire:%d", eqCarTire);
    // The cast matches %lld on platforms where the 64-bit type is `long`.
    engine::logInfo("bestRecord:%lld", static_cast<long long>(bestRecord));
    engine::logInfo("eqHeadAttrValue:%d", eqHeadAttrValue);
    engine::logInfo("eqBodyAttrValue:%d", eqBodyAttrValue);
    engine::logInfo("eqTireAttrValue:%d", eqTireAttrValue);
}

// Null clears the old statistics here, unlike a read in `layout`.
void BattlePlayerData::copyNewStatistics(const NewPlayStatistics* source) {
    statistics = source ? std::optional(*source) : std::nullopt;
}
