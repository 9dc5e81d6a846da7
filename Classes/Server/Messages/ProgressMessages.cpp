/*
 * Lays out the mission and tutorial messages, which carry the same fields in request and reply.
 */
#include "Server/Messages/ProgressMessages.h"

#include "Server/Records/Wire.h"

void GM_DailyMission::layoutFields(Wire& wire) {
    wire(dailyState, isPass, MissionID, item_type, item_id, doCount, wantCount, dailyValue);
}

void GM_DayMission::layout(Wire& wire) {
    wire(dayFlag);
    // The five values travel with no count, so the array's size is part of the format.
    for (int& value : dayValues)
        wire(value);
}

void GM_Teaching::layoutFields(Wire& wire) {
    wire(step);
    if (wire.isReading()) clearRaceList();
    wire.list32(grants);
}

void GM_Teaching::clearRaceList() {
    grants.clear();
}
