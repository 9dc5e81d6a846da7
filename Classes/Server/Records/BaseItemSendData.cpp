/*
 * Gives the wire order of a granted item's three numbers.
 */
#include "Server/Records/BaseItemSendData.h"

#include "Server/Records/Wire.h"

void BaseItemSendData::layout(Wire& wire) {
    wire(itemType, itemID, itemCount);
}
