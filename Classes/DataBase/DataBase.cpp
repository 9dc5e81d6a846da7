/*
 * Reads the game's tables from storage, trims them to the rows that the range table allows, and
 * answers lookups from them. `init` loads through `loadTable`, which also registers each table in
 * `loadedTables`; filtering and clearing then walk that list. The rounds of a stage are kept apart
 * in `roundInfos` and built when first asked for. `clearAllData` drops all of this and resets
 * `isLoaded`, so that `init` can run again; the player's record and the server lists stay as they
 * are.
 */
#include "DataBase/DataBase.h"

#include <algorithm>

#include "BuildSettings.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/ParameterInfo.h"
#include "DataBase/Tables/Cells.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/Settings.h"
#include "Server/Records/AnnouncementData.h"
#include "Server/Records/GameSetData.h"

namespace {

// The constructor hands these to the caches: one hour, 15 minutes, 40 hours and 17 minutes.
constexpr float kDayLoginReloadSeconds = 3600;
constexpr float kMailReloadSeconds = 900;
constexpr float kRandomFriendReloadSeconds = 144000;
constexpr float kMyFriendReloadSeconds = 1020;

}  // namespace

DataBase* DataBase::share() {
    static auto* const store = new DataBase;
    return store;
}

DataBase::DataBase()
    : tutorial(engine::make<VontrelTutorial>()),
      dayLoginCache(kDayLoginReloadSeconds),
      mailCache(kMailReloadSeconds),
      randomFriendCache(kRandomFriendReloadSeconds),
      myFriendCache(kMyFriendReloadSeconds) {
    // This runs while `share` is still building the store, so nothing reached from here may call
    // `share`: re-entering the initialization of a static local is undefined.
    tutorial->initGameTutorials();
}

DataBase::~DataBase() {
    clearAllData();
}

void DataBase::init() {
    if (isLoaded) return;

    // The ranges come first: each stage's rounds are filtered while the stages load.
    loadTable(tableRangeTable, 0, "data/tablerange");
    loadTable(raceBgTable, 0, "data/racebg");
    loadTable(carTireTable, GameDefine::ItemTire, "data/car01");
    loadTable(carBodyTable, GameDefine::ItemBody, "data/car02");
    loadTable(carHeadTable, GameDefine::ItemHead, "data/car03");
    loadTable(shopTable, 0, "data/cash_android");
    loadTable(gachaTable, 0, "data/gachainfo");
    loadTable(pointTable, 0, "data/points");
    loadTable(specialTable, 0, "data/special");
    loadTable(giftTable, 0, "data/gift");
    loadTable(dailyTable, 0, "data/dailymission");
    loadTable(playerInfoTable, 0, "data/playerinfo");
    for (DataTableBaseClass* table : loadedTables)
        removeTableDataByTableRange(table);

    ParameterInfo::shared();
    LanguageTextReader::share()->readAll();
    // The ids are dropped, so `getTipString` counts positions in `tips`, not tip ids.
    for (const auto& [id, tip] : LanguageTextReader::share()->getTipTable())
        tips.push_back(tip.getText());
    isLoaded = true;
}

void DataBase::initVersion() {
    dataVersion = engine::Settings::shared().getString("current-version-code");
    // When the property list can't be loaded, `gameVersion` keeps its earlier value, at first
    // "1.0.0".
    if (const auto info = engine::PropertyList::load("Info.plist"))
        gameVersion = info->getString("CFBundleShortVersionString");
}

const std::string& DataBase::getFtpAddress() {
    if (updateAddress.empty()) updateAddress = settings::kUpdateAddress;
    return updateAddress;
}

void DataBase::loadTable(DataTableBaseClass& table, int tag, const std::string& path) {
    table.readFromStorage(tag, path);
    loadedTables.push_back(&table);
}

void DataBase::clearAllTables() {
    for (DataTableBaseClass* table : loadedTables)
        table->clearMapDatas();
    // `loadTable` appends without looking for duplicates, so a list left standing would hold each
    // table twice after the next `init`.
    loadedTables.clear();
}

void DataBase::clearAllData() {
    clearAllTables();
    ParameterInfo::clearShared();
    LanguageTextReader::share()->clearAll();
    // Pointers that `getPointRoundInfo` gave out dangle from here on.
    roundInfos.clear();
    tips.clear();
    // While this is true, `init` returns at once and the emptied tables would stay empty.
    isLoaded = false;
}

std::vector<int> DataBase::changeToArrayInt(const std::string& text) {
    return cells::parseArray(text);
}

const TableRangeInfo* DataBase::getTableRangeByTableName(const std::string& name) {
    for (const auto& [id, range] : share()->tableRangeTable) {
        if (range.tableName == name) return &range;
    }
    return nullptr;
}

void DataBase::removeTableDataByTableRange(DataTableBaseClass* table) {
    const TableRangeInfo* range = table ? getTableRangeByTableName(table->getTableName()) : nullptr;
    if (!range) return;

    // Decide before removing: the range table may drop the very row that filters it.
    std::vector<int> outside;
    table->getDataIDs(outside);
    // What remains are the ids to drop: if the table holds 1, 2 and 3 and the range accepts 1 and
    // 2, only 3 is left.
    std::erase_if(outside, [range](int id) { return range->isTableDataInRange(id); });
    for (const int id : outside)
        table->removeMapDataByID(id);
}

const DataTableTemplate<DressInfo>* DataBase::getDressTable(int type) const {
    switch (type) {
        case GameDefine::ItemTire: return &carTireTable;
        case GameDefine::ItemBody: return &carBodyTable;
        case GameDefine::ItemHead: return &carHeadTable;
        default: return nullptr;
    }
}

const DressInfo* DataBase::getDressInfo(int type, int id) const {
    const auto* table = getDressTable(type);
    // `receiveTutorialItems` relies on the null for other types to tell car parts from money.
    return table ? table->getInfo(id) : nullptr;
}

int DataBase::getSafePointID(int id) const {
    // The upper bound is applied last and wins. With 40 as the last stage, 0 becomes 1 and 99
    // becomes 40; without stages the result is -1, where `std::clamp` would be undefined because
    // its bounds cross.
    return std::min(std::max(id, 1), getEndPointID());
}

const PointRoundInfo* DataBase::getPointRoundInfo(int country, int point) {
    for (const PointRoundInfo& rounds : roundInfos) {
        if (rounds.getCountry() == country && rounds.getPoint() == point) return &rounds;
    }
    // `roundInfos` is a list, so adding a stage doesn't move the ones whose addresses were
    // returned earlier. The rows are filtered once, here, and later calls find the trimmed entry.
    PointRoundInfo& rounds = roundInfos.emplace_back(country, point);
    removeTableDataByTableRange(&rounds.roundTable);
    return &rounds;
}

int DataBase::getMaxLV() const {
    // At least 1 even for an empty table, which keeps the bounds of the clamp in `levelInfo` in
    // order.
    return std::max(playerInfoTable.largestID(1), 1);
}

const PlayerInfo* DataBase::levelInfo(int level) const {
    // With a top level of 50, level 0 reads row 1 and level 60 reads row 50. A gap in the table or
    // an empty one still gives null, so callers must check.
    return playerInfoTable.getInfo(std::clamp(level, 1, getMaxLV()));
}

int DataBase::getUpgradeExp(int level) const {
    const PlayerInfo* info = levelInfo(level);
    return info ? info->upgradeExp : 0;
}

int DataBase::getBaseSpeed(int level) const {
    const PlayerInfo* info = levelInfo(level);
    return info ? info->baseSpeed : 0;
}

std::string DataBase::getTipString(int index) const {
    return index >= 0 && index < getTipsCount() ? tips[index] : "";
}

std::string DataBase::getMoneyName(int type) {
    switch (type) {
        case GameDefine::ItemStars: return "餅乾幣";
        case GameDefine::ItemPCoins: return "P幣";
        default: return {};
    }
}

void DataBase::clearGameSetData() {
    for (std::vector<GameSetData>& list : gameSetLists)
        list.clear();
}

void DataBase::clearServerAnnounceData() {
    isAnnounceLoaded = false;
    announcements.clear();
}
