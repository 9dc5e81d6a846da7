#include "Server/Records/RaceRankData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

RaceRankData::RaceRankData(const RaceRankData* source) {
    if (source) *this = *source;
}

void RaceRankData::layout(Wire& wire) {
    wire(race_uid, player_uid, rank, nickname, bestRecordTime, eqCarHeadID, eqCarBodyID, eqCarTireID);
    wire(checkFriend, accountType, openIDtype, fbID);
}

void RaceRankData::print() const {
    engine::logInfo("===RaceRankData===");
    engine::logInfo("race_uid:%d", race_uid);
    engine::logInfo("player_uid:%d", player_uid);
    engine::logInfo("rank:%d", rank);
    engine::logInfo("nickname:%s", nickname.c_str());
    engine::logInfo("bestRecordTime:%lld", static_cast<long long>(bestRecordTime));
    engine::logInfo("eqCarBodyID:%d", eqCarBodyID);
    engine::logInfo("eqCarHeadID:%d", eqCarHeadID);
    engine::logInfo("eqCarTireID:%d", eqCarTireID);
    engine::logInfo("checkFriend:%d", checkFriend);
    engine::logInfo("accountType:%d", accountType);
    engine::logInfo("openIDtype:%s", openIDtype.c_str());
    engine::logInfo("fbID:%lld", static_cast<long long>(fbID));
}
