#pragma once

#include <string>
#include <vector>

#include "DataBase/Tables/DataInfoInterface.h"

/// A daily mission: a row of "data/dailymission".
class DailyInfo final : public DataInfoInterface {
public:
    DailyInfo() = default;
    explicit DailyInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return Mission_id; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int Mission_id = 0;
    std::string Mission_value;
    std::vector<int> missionValues;  ///< the numbers of `Mission_value`
    std::string Mission_content;
};
