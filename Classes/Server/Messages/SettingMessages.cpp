/*
 * Describes the bodies of the setting messages, where most payloads travel only in the reply.
 */
#include "Server/Messages/SettingMessages.h"

#include "Server/Records/Wire.h"

void GM_getMessage::layoutFields(Wire& wire) {
    if (!isRequest) wire(message);
}

void GM_GameSet::layoutFields(Wire& wire) {
    if (isRequest) return;
    // The lists carry no tag, so only their position tells them apart.
    for (auto& list : gameSetLists)
        wire.list32(list);
    wire(gameSetValue, gameSetText);
}

void GM_ADshow::layoutFields(Wire& wire) {
    wire(adID, adValue);
}

void GM_UIBuilder::layoutFields(Wire& wire) {
    wire(uiID);
    if (!isRequest) wire.map16(uiValues);
}
