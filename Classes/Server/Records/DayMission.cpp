/*
 * Gives the wire order of the mission figures, flag last.
 */
#include "Server/Records/DayMission.h"

#include "Server/Records/Wire.h"

void DayMission::layout(Wire& wire) {
    wire(missionValue1, missionValue2, missionValue3, missionValue4, missionValue5, missionFlag);
}
