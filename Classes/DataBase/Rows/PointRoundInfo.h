#pragma once

#include <vector>

#include "DataBase/Tables/DataTableTemplate.h"

/// The timed rounds of one stage, read from the stage's round file.
///
/// A round that is not there lasts ten seconds and has no goals and no bonus time.
class PointRoundInfo {
public:
    class RoundData final : public DataInfoInterface {
    public:
        int getID() const override { return uid; }
        int readFromSream(zqLib::ZQDataInputStream* stream) override;

        int uid = 0;
        float second = 10;
        std::vector<int> conditionType;
        std::vector<int> conditionValue;  ///< the targets, at the positions of their conditions
        int bonusTime = 0;
    };

    PointRoundInfo(int country, int point);

    void loadAllDatas();
    void clearAllDatas() { roundTable.clearMapDatas(); }

    int getCountry() const { return country_; }
    int getPoint() const { return point_; }
    int getRoundCount() const { return roundTable.size(); }
    float getRoundSecond(int id) const { return round(id).second; }
    int getRoundBonusTime(int id) const { return round(id).bonusTime; }
    const std::vector<int>& getRoundConditionType(int id) const { return round(id).conditionType; }
    const std::vector<int>& getRoundConditionValue(int id) const { return round(id).conditionValue; }

    void print() const;

    DataTableTemplate<RoundData> roundTable;

private:
    const RoundData& round(int id) const;

    int country_;
    int point_;
};
