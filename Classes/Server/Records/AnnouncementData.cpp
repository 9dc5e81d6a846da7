/*
 * Gives the wire order of an announcement: ID, values, then texts.
 */
#include "Server/Records/AnnouncementData.h"

#include "Server/Records/Wire.h"

void AnnouncementData::layout(Wire& wire) {
    wire(announceID, announceValue1, announceValue2, announceValue3, announceText1, announceText2);
}
