#pragma once

#include <string>
#include <vector>

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/DataInfoInterface.h"

class PointRoundInfo;

/// A stage of the world: a row of "data/points". Reading one also loads the stage's round file.
class PointInfo final : public DataInfoInterface {
public:
    PointInfo() = default;
    explicit PointInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return pid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int getCountryID() const { return country; }
    int getPointsID() const { return points; }
    std::string getRaceName(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;

    /// The rival's car; 0 for a part name without a number.
    int getAICarTireID() const;
    int getAICarBodyID() const;
    int getAICarHeadID() const;

    /// The stage's rounds, by their row id; see `PointRoundInfo` for what a missing one gives.
    int getRoundCount() const;
    int getRoundSecond(int roundID) const;
    int getRoundBonusTime(int roundID) const;
    const std::vector<int>& getRoundConditionType(int roundID) const;
    const std::vector<int>& getRoundConditionValue(int roundID) const;

    void print() const;

    /// As in "{1,2}".
    static std::string getIntVectorToString(const std::vector<int>& list);

    int pid = 0;
    int country = 0;
    int points = 0;  ///< the stage's number within its country
    int conditionType = 0;
    std::vector<int> conditionValue;
    float pathLength = 0;
    int pathResID = 0;
    int raceBgID = 0;
    int attribute = 0;           ///< the terrain, 1 to 5
    int roundNum = 0;            ///< laps
    float moneyProbability = 0;  ///< the percentage of new pieces that carry a coin
    int exp = 0;
    std::vector<int> ai_toolDifficulty;
    std::vector<int> ai_tooltimes;
    int musicID = 0;
    std::string pngName;
    std::string aiCarTireName;
    std::string aiCarBodyName;
    std::string aiCarHeadName;
    std::string aiPlayerName;  ///< the line that names the rival, shown as the stage's goal
    float aiMaxSpeed = 0;
    float aiMinSpeed = 0;
    int treasureID = 1;

private:
    const PointRoundInfo& rounds() const;
};
