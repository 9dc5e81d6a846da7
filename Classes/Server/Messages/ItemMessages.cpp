/*
 * Lays out the messages for owned items, purchases, sales, capsule draws and treasures. The same
 * wire calls write and read, so their order is the packet's format and a change must reach both
 * ends. Where request and reply differ, isRequest picks the fields.
 */
#include "Server/Messages/ItemMessages.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void GM_PlayerDressList::layoutFields(Wire& wire) {
    wire(listType);
    wire.list32(dresses);
}

void GM_Store::layoutFields(Wire& wire) {
    wire(isBuyItem, cost_money_type, cost_money, send_type, send_uid, get_type, get_uid, getAmount);
    wire(limit_day, isBuy, attr_type, attr_value, TransactionsID, receipt, storeFlag, localIP);
}

void GM_Store::print() const {
    engine::logInfo("GM_Store::print()===========");
    engine::logInfo("isBuyItem:%d", isBuyItem);
    engine::logInfo("cost_money_type:%d", cost_money_type);
    engine::logInfo("cost_money:%d", cost_money);
    engine::logInfo("send_type:%d", send_type);
    engine::logInfo("send_uid:%d", send_uid);
    engine::logInfo("get_type:%d", get_type);
    engine::logInfo("get_uid:%d", get_uid);
    engine::logInfo("limit_day:%d", limit_day);
    engine::logInfo("isBuy:%d", isBuy);
    engine::logInfo("attr_type:%d", attr_type);
    engine::logInfo("attr_value:%d", attr_value);
    engine::logInfo("TransactionsID:%s", TransactionsID.c_str());
}

void GM_SellItem::layoutFields(Wire& wire) {
    wire(sellType, sellID, resultType, resultValue);
}

void GM_TurnEgg::layoutFields(Wire& wire) {
    wire(mode);
    // With mode 1 the rates follow, whether this is a request or a reply. With mode 0 the request
    // names the draw and the reply lists the parts won.
    if (mode != kDraw) {
        wire(rate1, rate2);
    } else if (isRequest) {
        wire(partType, drawCount, gachaID);
    } else {
        wire(partType);
        // Both lists must have one entry per part: three partIDs need three attrValues.
        wire.pairedLists16(partIDs, attrValues);
        wire(moneyType, cost, getCount);
    }
}

void GM_BuySpecialInGame::layoutFields(Wire& wire) {
    wire(specialID);
    if (!isRequest) wire(moneyType, price);
}

void GM_UnpackageTreasures::layout(Wire& wire) {
    wire(unpackKind);
    wire.list16(treasureIDs);
}
