/*
 * Reads the id ranges of one table and tests ids against them.
 */
#include "DataBase/Tables/TableRangeInfo.h"

#include <algorithm>

#include "DataBase/Tables/Cells.h"

int TableRangeInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, uid, tableName, bounds);
    // Sorts across pairs, so ranges must not overlap: {1,20,10,30} would turn into 1 to 10 and 20
    // to 30.
    std::ranges::sort(bounds);
    return 1;
}

bool TableRangeInfo::isTableDataInRange(int id) const {
    // An odd last bound is ignored, and an empty list contains no id.
    for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
        if (bounds[i] <= id && id <= bounds[i + 1]) return true;
    }
    return false;
}
