#include "LocalServer/Rules/Shop.h"

#include <algorithm>

#include "LocalServer/Rules/Daily.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/PlayerMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

constexpr int kBonusStep = 5;
constexpr std::size_t kLongestTransactionID = 256;

/// In whole numbers, as the shop works out the amount that it shows.
int withBonus(int amount, int percent) {
    return static_cast<int>(amount * (std::int64_t{100} + percent) / 100);
}

/// No real store stands behind a purchase, so all that can be checked is that it is new.
bool claimTransaction(Visit& visit, const std::string& id) {
    return !id.empty() && id != "0" && id.size() <= kLongestTransactionID && visit.store.claimPurchase(id);
}

void sellPack(Visit& visit, GM_Store& message) {
    message.isBuy = message.storeFlag = false;
    message.get_type = message.cost_money_type = 0;
    message.getAmount = message.cost_money = 0;
    const ShopInfo* pack = visit.catalog.packs.getInfo(message.send_uid);
    if (message.send_type != ItemShopPack || !pack) return;

    int bonus = packBonuses(visit.catalog, pack->moneyType).at(pack->uid);
    if (pack->moneyType == ItemStars) {
        const int price = static_cast<int>(pack->NTMoney);
        if (!visit.pay(ItemPCoins, price)) return;
        message.cost_money_type = ItemPCoins;
        message.cost_money = price;
    } else {
        if (!claimTransaction(visit, message.TransactionsID)) return;
        if (!std::exchange(visit.player.hasBoughtPCoins, true)) bonus = kFirstPurchaseBonus;
    }

    message.isBuy = true;
    message.get_type = static_cast<std::int8_t>(pack->moneyType);
    message.get_uid = pack->uid;
    message.getAmount = withBonus(pack->money, bonus);
    visit.grant({pack->moneyType, 0, message.getAmount});
}

/// The game has no screen for selling, and the server buys nothing back.
void refuseSale(Visit& /*visit*/, GM_SellItem& message) {
    message.resultType = 0;
    message.resultValue = 0;
}

/// An owned prop is used up; any other is bought. The reply lists those that the player got. They are held
/// until the race's key is spent: the reply may have been lost, and the race never begun.
void takeProps(Visit& visit, GM_UseTools& message) {
    visit.player.returnPropsInHand();
    for (const int id : std::exchange(message.toolIDs, {})) {
        const SpecialInfo* prop = visit.catalog.specials.getInfo(id);
        if (!prop || prop->type != SpecialInfo::kInPropsStore || std::ranges::count(message.toolIDs, id) > 0)
            continue;

        const auto owned = visit.player.props.find(id);
        if (owned != visit.player.props.end() && owned->second > 0)
            --owned->second;
        else if (visit.pay(prop->moneyType, prop->money))
            (prop->moneyType == ItemStars ? message.costCookie : message.costPmoney) += prop->money;
        else
            continue;
        message.toolIDs.push_back(id);
        advanceMission(visit, Mission::BringProp, id);
    }
    visit.player.propsInHand = message.toolIDs;
}

void sellBeforeRace(Visit& visit, GM_BuySpecialInGame& message) {
    const SpecialInfo* piece = visit.catalog.specials.getInfo(message.specialID);
    if (!piece || piece->type != SpecialInfo::kInPreRaceSale || !visit.pay(piece->moneyType, piece->money))
        return;
    message.moneyType = static_cast<std::int8_t>(piece->moneyType);
    message.price = static_cast<std::int16_t>(piece->money);
}

}  // namespace

std::map<int, int> packBonuses(const Catalog& catalog, int moneyType) {
    std::map<int, int> bonuses;
    int bonus = 0;
    for (const auto& [id, pack] : catalog.packs) {
        if (pack.moneyType == moneyType) bonuses[id] = std::exchange(bonus, bonus + kBonusStep);
    }
    return bonuses;
}

void addShopRules(Routes& routes) {
    routes.on(sellPack);
    routes.on(refuseSale);
    routes.on(takeProps);
    routes.on(sellBeforeRace);
}

}  // namespace localserver
