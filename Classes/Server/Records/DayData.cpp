/*
 * Gives the wire order of a calendar day and its reward.
 */
#include "Server/Records/DayData.h"

#include "Server/Records/Wire.h"

void DayData::layout(Wire& wire) {
    wire(day, itemType, itemID, itemCount);
}
