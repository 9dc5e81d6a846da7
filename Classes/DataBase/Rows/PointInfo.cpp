/*
 * Turns a stage's cells into fields and answers questions about its rounds, its name and the
 * rival's car. The rounds are not kept in the row: the accessors for them go through rounds(),
 * which looks them up in DataBase by country and points. Both fields must therefore be filled
 * before a round is asked for. Names come from LanguageTextReader under the same two numbers.
 */
#include "DataBase/Rows/PointInfo.h"

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Rows/PointRoundInfo.h"
#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

namespace {

// Skips the prefix by its length without comparing it, so "car01_12" and "car07_12" both give 12.
// "car01_" alone, or anything shorter, gives 0.
int idOfPartName(std::string_view name) {
    constexpr std::size_t kPrefixLength = std::string_view("car01_").size();
    return name.size() > kPrefixLength ? cells::leadingInteger(name.substr(kPrefixLength)) : 0;
}

}  // namespace

int PointInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    // The order of the arguments is the column order of the file, so a field moved here shifts the
    // cells that follow it.
    cells::readAll(stream, pid, country, points, conditionType, conditionValue, pathLength, pathResID,
                   raceBgID, attribute, roundNum, moneyProbability, exp, ai_toolDifficulty, ai_tooltimes,
                   musicID, pngName, aiCarTireName, aiCarBodyName, aiCarHeadName, aiPlayerName, aiMaxSpeed,
                   aiMinSpeed);
    // In a row that was cut short, country and points may not be real numbers, and they choose the
    // round file to load. The table drops such a row afterwards.
    if (!stream->failed()) {
        print();
        rounds();  // loads them now rather than in the middle of a race
    }
    return 1;
}

const PointRoundInfo& PointInfo::rounds() const {
    // Looked up anew on each call, so the row holds no pointer to the rounds and can be moved into
    // its table freely.
    return *DataBase::share()->getPointRoundInfo(country, points);
}

std::string PointInfo::getRaceName(GameDefine::LANGUAGE_TYPE language) const {
    return LanguageTextReader::share()->getTrackName(country, points, language);
}

int PointInfo::getAICarTireID() const {
    return idOfPartName(aiCarTireName);
}

int PointInfo::getAICarBodyID() const {
    return idOfPartName(aiCarBodyName);
}

int PointInfo::getAICarHeadID() const {
    return idOfPartName(aiCarHeadName);
}

int PointInfo::getRoundCount() const {
    return rounds().getRoundCount();
}

int PointInfo::getRoundSecond(int roundID) const {
    // Drops the fraction: 12.9 seconds become 12.
    return cells::truncate(rounds().getRoundSecond(roundID));
}

int PointInfo::getRoundBonusTime(int roundID) const {
    return rounds().getRoundBonusTime(roundID);
}

const std::vector<int>& PointInfo::getRoundConditionType(int roundID) const {
    return rounds().getRoundConditionType(roundID);
}

const std::vector<int>& PointInfo::getRoundConditionValue(int roundID) const {
    return rounds().getRoundConditionValue(roundID);
}

std::string PointInfo::getIntVectorToString(const std::vector<int>& list) {
    std::string joined;
    // The comma goes before a number once something has been joined, so 3 and 5 give "{3,5}" and
    // an empty list gives "{}".
    for (const int number : list)
        joined += (joined.empty() ? "" : ",") + std::to_string(number);
    return '{' + joined + '}';
}

void PointInfo::print() const {
    using engine::logInfo;
    logInfo("PointInfo================");
    logInfo("pid:%d", pid);
    logInfo("country:%d", country);
    logInfo("points:%d", points);
    logInfo("conditionType:%d", conditionType);
    logInfo("conditionValue:%s", getIntVectorToString(conditionValue).c_str());
    logInfo("pathLength:%f", pathLength);
    logInfo("pathResID:%d", pathResID);
    logInfo("raceBgID:%d", raceBgID);
    logInfo("attribute:%d", attribute);
    logInfo("roundNum:%d", roundNum);
    logInfo("moneyProbability:%f", moneyProbability);
    logInfo("exp:%d", exp);
    logInfo("ai_toolDifficulty:%s", getIntVectorToString(ai_toolDifficulty).c_str());
    logInfo("ai_tooltimes:%s", getIntVectorToString(ai_tooltimes).c_str());
    logInfo("musicID:%d", musicID);
    logInfo("pngName:%s", pngName.c_str());
    logInfo("aiCarTireName:%s", aiCarTireName.c_str());
    logInfo("aiCarBodyName:%s", aiCarBodyName.c_str());
    logInfo("aiCarHeadName:%s", aiCarHeadName.c_str());
    // No cell fills treasureID, so a freshly read row logs its default of 1.
    logInfo("treasureID:%d", treasureID);
}
