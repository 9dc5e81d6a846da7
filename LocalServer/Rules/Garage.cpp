/*
 * Manages what the player owns: lists parts and props, changes the parts on the car, and opens
 * capsules. Ownership is a map from id to number of copies, and further copies raise a part's
 * value through the catalog. A capsule is paid for first, then a grade is drawn and a part of that
 * grade, and the reply is filled from what the player owns after the grant.
 */
#include <algorithm>

#include "LocalServer/Rules/Daily.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/PlayerMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

void listOwned(Visit& visit, GM_PlayerDressList& message) {
    message.dresses.clear();
    const auto list = [&](int type, const std::map<int, int>& owned) {
        for (const auto& [id, copies] : owned) {
            // An id may stay in the map with no copies left, and is then not shown as owned.
            if (copies <= 0) continue;
            PlayerDressData& entry = message.dresses.emplace_back();
            entry.dressType = type;
            entry.dressUID = id;
            entry.playerUID = visit.player.id;
            entry.isBuy = 1;
            entry.attrType = DressInfo::getAttrOfType(type);
            entry.attrValue = visit.catalog.partValue(type, id, copies);
            entry.getCount = copies;
        }
    };
    if (message.listType == GM_PlayerDressList::kProps) list(ItemTool, visit.player.props);
    for (const int type : {ItemTire, ItemBody, ItemHead}) {
        if (message.listType == GM_PlayerDressList::kAllParts || message.listType == type)
            list(type, visit.player.parts[type]);
    }
}

/// A part that the player does not own is refused, and the reply names the one that stays.
void equip(Visit& visit, GM_UpdateDress& message) {
    Player& player = visit.player;
    // The id refers to the message's own field, so the final choice goes straight into the reply.
    // The three parts are judged separately, and one refusal does not hold back the others.
    const auto choose = [&](int type, int& id) {
        if (player.parts[type].contains(id)) player.equipped[type] = id;
        id = player.equipped[type];
    };
    choose(ItemTire, message.carTireID);
    choose(ItemBody, message.carBodyID);
    choose(ItemHead, message.carHeadID);
}

int drawGrade(Visit& visit, const GachaInfo& capsule) {
    std::uniform_real_distribution<float> percent(0, 100);
    // Tries the highest grade first, with a new draw for each, so a lower rate applies only to
    // what is left. Rates of 10 for grade 3 and 50 for grade 2 give 10, 45 and 45 percent for
    // grades 3, 2 and 1. The rate of grade 1 is not read.
    for (int grade = static_cast<int>(capsule.starRates.size()); grade > 1; --grade) {
        const StarRate& rate = capsule.starRates[grade - 1];
        if (percent(visit.random) < rate.base * rate.scale) return grade;
    }
    return 1;
}

/// Within a grade, a part of rarity 2 turns up half as often as one of rarity 1.
int drawPart(Visit& visit, const DataTableTemplate<DressInfo>& parts, int grade) {
    // A grade without parts of this type falls back to the next lower one.
    for (; grade > 0; --grade) {
        std::vector<int> ids;
        std::vector<float> weights;
        for (const auto& [id, part] : parts) {
            if (part.star != grade) continue;
            ids.push_back(id);
            // Rarities below 1 count as 1, which also keeps a zero from dividing.
            weights.push_back(1 / std::max(part.rarity, 1.0F));
        }
        if (!ids.empty())
            return ids[std::discrete_distribution<>(weights.begin(), weights.end())(visit.random)];
    }
    // Reached when no part has the grade or a lower one. The table has a first row, since Catalog
    // refuses to load an empty one.
    return parts.begin()->first;
}

/// A refused draw lists no part and costs nothing.
void openCapsule(Visit& visit, GM_TurnEgg& message) {
    message.rate1 = message.rate2 = 1;
    if (message.mode != GM_TurnEgg::kDraw) return;

    const int type = message.partType;
    const GachaInfo* capsule = visit.catalog.capsules.getInfo(message.gachaID);
    // The type is checked before it is used as an index, and payment comes last, so an invalid
    // request takes no money.
    if (!capsule || type < 0 || type >= std::ssize(visit.catalog.parts) ||
        !visit.pay(capsule->moneyType, capsule->money))
        return;

    const int id = drawPart(visit, visit.catalog.parts[type], drawGrade(visit, *capsule));
    visit.grant({type, id, 1});
    advanceMission(visit, Mission::OpenCapsules);

    // Read after the grant, so that the count and the value include the part just drawn.
    const int copies = visit.player.parts[type][id];
    message.partIDs = {static_cast<std::int16_t>(id)};
    message.attrValues = {visit.catalog.partValue(type, id, copies)};
    message.getCount = static_cast<std::int16_t>(copies);
    message.moneyType = static_cast<std::int8_t>(capsule->moneyType);
    message.cost = static_cast<std::int16_t>(capsule->money);
}

/// The game has no treasures, so none can be opened.
void refuseTreasures(Visit& /*visit*/, GM_UnpackageTreasures& message) {
    message.treasureIDs.clear();
}

}  // namespace

void addGarageRules(Routes& routes) {
    routes.on(listOwned);
    routes.on(equip);
    routes.on(openCapsule);
    routes.on(refuseTreasures);
}

}  // namespace localserver
