// The fake shop, part lists and capsule draw. Only car parts are refused for want of money.

#include "DataBase/DataBase.h"
#include "DataBase/Tables/Cells.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Fake/Handlers/GachaUnit.h"
#include "Server/Messages/ItemMessages.h"

namespace {

// A part's row has one price, that of a sale, and names no money. Here parts are bought for it too, in stars.
constexpr std::int8_t kPartMoney = GameDefine::ItemStars;

constexpr std::int8_t kRealMoney = 6;
constexpr int kPercent = 100;
// These two rates are only reported to a client that asks. The draw itself goes by the star rates
// of the table.
constexpr float kAdvancedDrawRate = 0.7F;
constexpr float kGeneralDrawRate = 0.8F;

// Every check comes before the first change, so a refusal leaves the player, the part and the
// reply as they were. buy() sends that reply all the same.
void buyPart(const GM_Store& request, GM_Store& reply, FKDBPlayerData& player) {
    const DressInfo* row = DataBase::share()->getDressInfo(request.send_type, request.send_uid);
    FKDBPlayerDressData* part = fakeStore().getPlayerDress(player.uid, request.send_type, request.send_uid);
    if (!row || !part) return;
    const int price = cells::truncate(row->sale);
    if (player.cookies < price) return;
    player.addMoney(kPartMoney, -price);
    part->isBought = true;
    part->isNew = false;
    part->limitTime = -1;
    part->attrType = request.attr_type;
    part->attrValue = static_cast<float>(row->getPlusNumByAttr(request.attr_type));

    reply.cost_money_type = kPartMoney;
    reply.cost_money = price;
    reply.send_type = reply.get_type = request.send_type;
    reply.send_uid = reply.get_uid = request.send_uid;
    reply.getAmount = 1;
    reply.isBuy = true;
    reply.attr_type = request.attr_type;
    reply.attr_value = static_cast<std::int16_t>(row->getPlusNumByAttr(request.attr_type));
}

// The first-purchase bonus replaces the pack's own bonus and is not added to it. A pack without an
// entry gets 0 percent.
int bonusFor(const FKDBPlayerData& player, int packID) {
    if (player.isFirstPurchase) return fakeStore().firstPurchaseBonus;
    const auto bonus = fakeStore().shopBonus.find(packID);
    return bonus == fakeStore().shopBonus.end() ? 0 : bonus->second;
}

bool buyPack(const GM_Store& request, GM_Store& reply, FKDBPlayerData& player) {
    const ShopInfo* pack = DataBase::share()->getShopInfo(request.send_uid);
    if (!pack) return false;
    // A pack of 1000 with a bonus of 20 gives 1000 * 120 / 100 = 1200. The 64-bit operand keeps
    // the product from overflowing before the division, which drops a fraction: 15 with a bonus of
    // 10 gives 16.
    addWithinRange(reply.getAmount,
                   std::int64_t{pack->money} * (kPercent + bonusFor(player, pack->uid)) / kPercent);
    player.addMoney(pack->moneyType, reply.getAmount);
    // Must follow the sum above, since bonusFor() reads this flag.
    player.isFirstPurchase = false;

    reply.cost_money_type = kRealMoney;
    reply.send_type = request.send_type;
    reply.send_uid = request.send_uid;
    reply.get_type = static_cast<std::int8_t>(pack->moneyType);
    // For a pack this field carries the amount received; for a part it carries the part's id.
    reply.get_uid = reply.getAmount;
    reply.isBuy = true;
    return true;
}

// False means that no reply is sent: for an unknown pack or an item type not listed here. A tool
// changes nothing, but the player is saved and the reply goes out.
bool buy(const GM_Store& request, GM_Store& reply, FKDBPlayerData& player) {
    switch (request.send_type) {
        case GameDefine::ItemTire:
        case GameDefine::ItemBody:
        case GameDefine::ItemHead:
            buyPart(request, reply, player);
            fakeStore().writePlayerDressFromStorage(player.uid);
            break;
        case GameDefine::ItemTool: break;
        case GameDefine::ItemShopPack:
            if (!buyPack(request, reply, player)) return false;
            break;
        default: return false;
    }
    player.writeToStorage();
    return true;
}

bool sell(const GM_SellItem& request, GM_SellItem& reply, FKDBPlayerData& player) {
    const DressInfo* row = DataBase::share()->getDressInfo(request.sellType, request.sellID);
    FKDBPlayerDressData* part = fakeStore().getPlayerDress(player.uid, request.sellType, request.sellID);
    // A part can be sold if it was bought or if at least one was drawn.
    if (!row || !part || (!part->isBought && part->count < 1)) return false;
    part->limitTime = -1;
    part->isBought = false;
    part->count = 0;
    part->addCount(1);

    reply.sellType = request.sellType;
    reply.sellID = request.sellID;
    reply.resultType = kPartMoney;
    // The same row value that buyPart() charges, so buying a part and selling it again leaves the
    // stars unchanged.
    reply.resultValue = cells::truncate(row->sale);
    player.addMoney(reply.resultType, reply.resultValue);
    player.writeToStorage();
    return true;
}

// An unknown special costs nothing, and the reply still goes out with its id.
void buySpecial(const GM_BuySpecialInGame& request, GM_BuySpecialInGame& reply, FKDBPlayerData& player) {
    reply.specialID = request.specialID;
    const SpecialInfo* row = DataBase::share()->getSpecialInfo(request.specialID);
    if (!row) return;
    player.addMoney(row->moneyType, -row->money);
    player.writeToStorage();
}

void listParts(const GM_PlayerDressList& request, GM_PlayerDressList& reply) {
    reply.listType = request.listType;
    for (const FKDBPlayerDressData* part :
         fakeStore().getPlayerDressDataByType(request.userUID, request.listType)) {
        // A missing record is left out of the list.
        if (const auto record = FKPlayerDressClientClass::newPlayerDressData(part))
            reply.dresses.push_back(*record);
    }
}

// Expects partType and drawCount to be set in the reply already, as turnEgg() does.
void drawParts(const GachaInfo& draw, GM_TurnEgg& reply, FKDBPlayerData& player) {
    reply.moneyType = static_cast<std::int8_t>(draw.moneyType);
    reply.cost = static_cast<std::int16_t>(draw.money);
    // The price is taken once for the whole draw, whatever the number of turns.
    player.addMoney(draw.moneyType, -draw.money);
    // One machine serves all the turns, and drawing removes no card, so the same part can come up
    // again.
    const GachaUnit::GachaMode machine(draw.getID(), reply.partType);
    for (int turn = 0; turn < reply.drawCount; ++turn) {
        const int id = machine.getCardID(machine.getGachaStar());
        FKDBPlayerDressData* part = fakeStore().getPlayerDress(player.uid, reply.partType, id);
        // A grade without cards gives id 0. A turn whose id has no stored part is skipped, so the
        // two lists can be shorter than drawCount but stay in step with each other.
        if (!part) continue;
        part->addCount(1);
        reply.partIDs.push_back(static_cast<std::int16_t>(id));
        reply.attrValues.push_back(part->attrValue);
        // Read after addCount(), so the new copy is included. With several turns, the last part
        // drawn decides the value.
        reply.getCount = static_cast<std::int16_t>(part->count);
    }
    player.writeToStorage();
}

// Takes the form without a player, so that a sender the store does not know still gets a reply,
// for instance to a question about the rates. Only a draw with an unknown gachaID goes unanswered.
bool turnEgg(const GM_TurnEgg& request, GM_TurnEgg& reply) {
    reply.partType = request.partType;
    reply.drawCount = request.drawCount;
    reply.mode = request.mode;
    if (request.mode == GM_TurnEgg::kAskRates) {
        reply.rate1 = kAdvancedDrawRate;
        reply.rate2 = kGeneralDrawRate;
    }
    const auto* parts = DataBase::share()->getDressTable(request.partType);
    FKDBPlayerData* player = fakeStore().getPlayer(request.userUID);
    if (request.mode == GM_TurnEgg::kDraw && parts && !parts->empty() && player) {
        const GachaInfo* draw = DataBase::share()->getGachaInfo(request.gachaID);
        if (!draw) return false;
        drawParts(*draw, reply, *player);
    }
    // Parts are written in every mode that gets this far; drawParts() saves only the player.
    fakeStore().writePlayerDressFromStorage(request.userUID);
    return true;
}

}  // namespace

FKItemClientClass::FKItemClientClass() {
    answer(buy);
    answer(sell);
}

FKBusinessClientClass::FKBusinessClientClass() {
    answer(buySpecial);
}

FKPlayerDressClientClass::FKPlayerDressClientClass() {
    answer(listParts);
    answer(turnEgg);
}

// Gives nothing for a null part, which lets listParts() pass on what the store returns without a
// check of its own.
std::optional<PlayerDressData> FKPlayerDressClientClass::newPlayerDressData(const FKDBPlayerDressData* part) {
    if (!part) return std::nullopt;
    PlayerDressData record;
    record.dressType = part->type;
    record.dressUID = part->partID;
    record.playerUID = part->ownerUID;
    record.isBuy = part->isBought ? 1 : 0;
    record.isNew = part->isNew ? 1 : 0;
    record.attrType = part->attrType;
    record.attrValue = part->attrValue;
    record.limitTime = part->limitTime;
    record.getCount = part->count;
    return record;
}
