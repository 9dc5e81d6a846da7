/*
 * Keeps the store's part lists complete and answers questions about them. Loading replaces the
 * lists with the received records, adds an empty record for every other part in the tables, sorts
 * by id, raises the loaded flag, and finally brings the player's equipped values up to date.
 * Because unowned parts have records too, ownership rests on the count and not on a record being
 * present.
 */
#include "Screens/Garage/OwnedParts.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerDressData.h"

namespace ownedParts {

namespace {

using enum GameDefine::ITEM_TYPE;

constexpr std::array kTypes{ItemTire, ItemBody, ItemHead};
constexpr float kSmallestValue = 0.0001F;

/// Adds a record for every part that the player lacks, and sorts the list.
void comapreCreateData(int type) {
    DataBase& store = *DataBase::share();
    DataBase::DressList& list = *store.getMyDressVecByType(type);
    for (const auto& [id, part] : *store.getDressTable(type)) {
        // Received records are already in the list, so only the gaps are filled.
        if (store.getPlayerDressData(type, id)) continue;
        PlayerDressData* record = list.emplace_back(engine::make<PlayerDressData>());
        record->dressType = type;
        record->dressUID = id;
    }
    std::ranges::stable_sort(list, {}, [](const PlayerDressData* record) { return record->dressUID; });
}

}  // namespace

void load(const std::vector<PlayerDressData>& owned) {
    DataBase& store = *DataBase::share();
    // Without this, a second load would add the received parts to the old ones.
    clear();
    for (const PlayerDressData& received : owned) {
        const DressInfo* part = store.getDressInfo(received.dressType, received.dressUID);
        // A part that the tables do not know has no base value and nothing to display, so its
        // record is dropped.
        if (!part) continue;
        auto* record = engine::make<PlayerDressData>(received);
        // A record that arrives with a value of about 0 gets the value of a single copy; larger
        // values are kept as received.
        if (record->attrValue < kSmallestValue) record->attrValue = baseValueOf(*part);
        store.getMyDressVecByType(record->dressType)->emplace_back(record);
    }
    // Runs after all received records are in, or owned parts would get a second, empty record.
    std::ranges::for_each(kTypes, comapreCreateData);
    store.isMyDressLoaded = true;
    // A copy that came by mail may have improved a part that is on the car.
    refreshEquippedValues();
}

void clear() {
    for (const int type : kTypes)
        DataBase::share()->getMyDressVecByType(type)->clear();
}

bool owns(int type, int id) {
    const PlayerDressData* record = DataBase::share()->getPlayerDressData(type, id);
    return record && record->getCount > 0;
}

float valueOf(int type, int id) {
    const PlayerDressData* record = DataBase::share()->getPlayerDressData(type, id);
    return record ? record->attrValue : 0;
}

float baseValueOf(const DressInfo& part) {
    return static_cast<float>(part.getPlusNumByAttr(DressInfo::getAttrOfType(part.type)));
}

Set equipped() {
    const DataBase& store = *DataBase::share();
    // The order has to follow the type numbers, since callers index the set by type.
    return {store.getMyEqCarTireID(), store.getMyEqCarBodyID(), store.getMyEqCarHeadID()};
}

void refreshEquippedValues() {
    PlayerData* player = DataBase::share()->getPlayerData();
    if (!player) return;
    const auto refresh = [ids = equipped()](int type, float& value) {
        // If the equipped part is not owned according to the lists, for instance before they are
        // loaded, the player's record keeps its present value.
        if (owns(type, ids[type])) value = valueOf(type, ids[type]);
    };
    refresh(ItemTire, player->carTireAttrValue);
    refresh(ItemBody, player->carBodyAttrValue);
    refresh(ItemHead, player->carHeadAttrValue);
}

}  // namespace ownedParts
