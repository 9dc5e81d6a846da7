/*
 * Writes the text of a daily mission and sets its progress bar. missionLine returns the completion
 * message once the count is reached, and otherwise lets task fill the placeholders of the
 * mission's text and adds the count below. showMissionProgress works on its own, from the same two
 * counts.
 */
#include "Screens/Common/MissionLine.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "flash/SymbolItem.h"

namespace {

enum Mission : int {
    FinishRaces = 303,
    WinRaces = 304,
    EarnStars = 305,
    RaceWithProp = 306,
    RunEventRaces = 401,
    OpenCapsules = 402,
};

std::string task(int missionID, int itemID, int wantedCount) {
    const DataBase* store = DataBase::share();
    std::string text = LanguageTextReader::share()->getConditionMsg(missionID);
    const DailyInfo* mission = store->dailyTable.getInfo(missionID);
    if (!mission) return text;

    const auto filled = [&](const std::string& first, const std::string& second) {
        return GameDefine::replaceString(GameDefine::replaceString(text, "<#number>", first), "(#)", second);
    };
    const std::string wanted = std::to_string(wantedCount);
    switch (missionID) {
        case FinishRaces:
        case WinRaces:
        case RunEventRaces:
        case OpenCapsules: return GameDefine::replaceString(text, "<#number>", wanted);
        case EarnStars:
            // The second value of the mission fills "(#)", or 0 if the table holds fewer than two.
            return filled(wanted,
                          std::to_string(mission->missionValues.size() > 1 ? mission->missionValues[1] : 0));
        case RaceWithProp: {
            const SpecialInfo* prop = store->getSpecialInfo(itemID);
            // Here the order is turned round: the prop's name takes "<#number>" and the count
            // takes "(#)".
            return filled(prop ? prop->getName() : "", wanted);
        }
        default: return text;
    }
}

}  // namespace

std::string missionLine(int missionID, int itemID, int doneCount, int wantedCount) {
    if (doneCount >= wantedCount) return GameDefine::getInfoStr(GameDefine::InfoMissionComplete);
    return task(missionID, itemID, wantedCount) + "\n" + std::to_string(doneCount) + "-" +
           std::to_string(wantedCount);
}

void showMissionProgress(flash::MySpriteBatchNode& owner, int doneCount, int wantedCount) {
    flash::SymbolItem* bar = owner.findSymbolItem("prbar");
    if (!bar) return;
    // Held in 64 bits, so the product below cannot overflow. With 101 frames and 3 of 4 done, the
    // bar stops at 100 * 3 / 4 = 75. A wanted count of 0 or less gives frame 0 and avoids the
    // division.
    const std::int64_t lastFrame = bar->getTotalFrames() - 1;
    const auto frame = wantedCount > 0 ? lastFrame * std::clamp(doneCount, 0, wantedCount) / wantedCount : 0;
    bar->gotoAndStop(static_cast<int>(frame));
}
