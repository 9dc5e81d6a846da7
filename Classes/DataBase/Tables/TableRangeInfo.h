#pragma once

#include <string>
#include <vector>

#include "DataBase/Tables/DataInfoInterface.h"

/// A row of "data/tablerange": the ids that one table keeps after it has been loaded.
class TableRangeInfo final : public DataInfoInterface {
public:
    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    bool isTableDataInRange(int id) const;

    int uid = 0;
    std::string tableName;
    std::vector<int> bounds;  ///< ascending; each pair is an inclusive range
};
