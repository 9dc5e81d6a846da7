/*
 * Reads the game's packaged tables and texts once, at construction, and answers lookups in them.
 * The constructor sets the version, the texts and the copy bonus first, then loads the tables, and
 * makes the computer players last, since these are built from the same catalog and need its tables
 * and texts in place. A property list that cannot be loaded, or a table left without rows, ends
 * construction with a ServerError.
 */
#include "LocalServer/Rules/Catalog.h"

#include <algorithm>

#include "DataBase/ParameterInfo.h"
#include "DataBase/Tables/TableRangeInfo.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/PropertyList.h"
#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr std::array kFeaturedStages{3, 8, 14};

[[noreturn]] void failFor(const std::string& name) {
    throw ServerError("the game's file " + engine::files::packageDirectory() + name +
                      " is missing or damaged");
}

engine::PropertyList loadList(const std::string& name) {
    auto list = engine::PropertyList::load(engine::files::packageDirectory() + name);
    if (!list) failFor(name);
    return *list;
}

template <class Row>
void load(DataTableTemplate<Row>& table, const std::string& name,
          const DataTableTemplate<TableRangeInfo>& ranges, int tag = 0) {
    table.readFromStorage(tag, engine::files::packageDirectory() + "data/" + name);
    // The ids are copied beforehand, because rows are removed inside the loop. Where several
    // ranges name this table, an id stays only if it lies in all of them.
    std::vector<int> ids;
    table.getDataIDs(ids);
    for (const auto& [rangeID, range] : ranges) {
        for (const int id : ids) {
            if (range.tableName == name && !range.isTableDataInRange(id)) table.removeMapDataByID(id);
        }
    }
    // Tested after the cut, so a table whose rows all lie out of range is refused too.
    if (table.empty()) failFor("data/" + name);
}

}  // namespace

Catalog::Catalog()
    : gameVersion(loadList("Info.plist").getString("CFBundleShortVersionString")),
      texts_(loadList("common/server.plist").values()),
      copyBonus_(ParameterInfo::shared()->equiprepeat) {
    loadTables();
    // 2.5 minutes become 150 seconds. The cast drops a fraction of a second, and the lower bound
    // keeps the result from reaching 0.
    secondsPerKey =
        std::max(1, static_cast<int>(ParameterInfo::shared()->EnergyRecoverByMin * kSecondsPerMinute));
    computerPlayers = makeComputerPlayers(*this);
}

void Catalog::loadTables() {
    DataTableTemplate<TableRangeInfo> ranges;
    load(ranges, "tablerange", {});
    load(parts[GameDefine::ItemTire], "car01", ranges, GameDefine::ItemTire);
    load(parts[GameDefine::ItemBody], "car02", ranges, GameDefine::ItemBody);
    load(parts[GameDefine::ItemHead], "car03", ranges, GameDefine::ItemHead);
    load(stages, "points", ranges);
    load(levels, "playerinfo", ranges);
    load(specials, "special", ranges);
    load(packs, "cash_android", ranges);
    load(capsules, "gachainfo", ranges);
    load(missions, "dailymission", ranges);
}

std::string Catalog::text(const std::string& key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? "" : found->second;
}

const DressInfo* Catalog::part(int type, int id) const {
    return type >= 0 && type < std::ssize(parts) ? parts[type].getInfo(id) : nullptr;
}

float Catalog::partValue(int type, int id, int copies) const {
    const DressInfo* info = part(type, id);
    if (!info) return 0;
    // The first copy is the part itself and no upgrade. With a limit of 5, 3 copies give 2
    // upgrades and 9 give 4; a count of 0 is taken as one copy.
    const int upgrades = std::clamp(copies, 1, std::max(info->maxUpgrade, 1)) - 1;
    return info->getBonus(DressInfo::getAttrOfType(type)) * (1 + copyBonus_ * static_cast<float>(upgrades));
}

std::array<int, 3> Catalog::featuredRaces() const {
    std::array<int, 3> races = kFeaturedStages;
    // Keeps the ids within a shorter table: if the largest is 10, the races are 3, 8 and 10. Below
    // 8 the last two are the same stage.
    for (int& id : races)
        id = std::min(id, stages.largestID(1));
    return races;
}

}  // namespace localserver
