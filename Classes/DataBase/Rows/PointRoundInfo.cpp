/*
 * Loads the round file of one stage into a table and answers for rounds by row id. The constructor
 * loads and logs at once, so the object is ready when it returns. Lookups go through round(),
 * which puts a default row in place of a missing one.
 */
#include "DataBase/Rows/PointRoundInfo.h"

#include "DataBase/Rows/PointInfo.h"
#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

int PointRoundInfo::RoundData::readFromSream(zqLib::ZQDataInputStream* stream) {
    return cells::readAll(stream, uid, second, conditionType, conditionValue, bonusTime);
}

PointRoundInfo::PointRoundInfo(int country, int point) : country_(country), point_(point) {
    loadAllDatas();
    print();
}

void PointRoundInfo::loadAllDatas() {
    // readFromStorage adds to the rows already held and drops ids that are taken, so without this
    // a reload would keep the old rows.
    clearAllDatas();
    const std::string folder = "points" + std::to_string(country_);
    // Country 2 and point 3 give "data/points2/points2_3".
    roundTable.readFromStorage(0, "data/" + folder + '/' + folder + '_' + std::to_string(point_));
}

const PointRoundInfo::RoundData& PointRoundInfo::round(int id) const {
    // Static because the getters hand out references to its lists, which must outlive the call.
    static const RoundData kMissing;
    const RoundData* row = roundTable.getInfo(id);
    return row ? *row : kMissing;
}

void PointRoundInfo::print() const {
    using engine::logInfo;
    logInfo("PointRoundInfo======");
    for (const auto& [id, row] : roundTable) {
        logInfo("RoundData:%d", id);
        logInfo("second:%f", row.second);
        logInfo("conditionType:%s", PointInfo::getIntVectorToString(row.conditionType).c_str());
        logInfo("conditionValue:%s", PointInfo::getIntVectorToString(row.conditionValue).c_str());
    }
}
