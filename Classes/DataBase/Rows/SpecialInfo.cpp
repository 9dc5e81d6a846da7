/*
 * Reads a special piece and logs it, whether or not the stream held the whole row. Its name and
 * description for the player come from LanguageTextReader by uid and language; the detail cell
 * plays no part in them.
 */
#include "DataBase/Rows/SpecialInfo.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

int SpecialInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    std::vector<int> appearances;
    cells::readAll(stream, uid, openLV, moneyType, money, duration, value, appearances, detail, type);
    // The cell holds a list, of which the first number counts: "{3,5}" gives 3. A list left empty
    // by a failed stream gives 0.
    appearNum = appearances.empty() ? 0 : appearances.front();
    print();
    return 1;
}

std::string SpecialInfo::getName(GameDefine::LANGUAGE_TYPE language) const {
    return LanguageTextReader::share()->getSpecialName(uid, language);
}

std::string SpecialInfo::getDetail(GameDefine::LANGUAGE_TYPE language) const {
    return LanguageTextReader::share()->getSpecialInfo(uid, language);
}

void SpecialInfo::print() const {
    using engine::logInfo;
    logInfo("SpecialInfo::print()");
    logInfo("uid:%d", uid);
    logInfo("openLV:%d", openLV);
    logInfo("moneyType:%d", moneyType);
    logInfo("money:%d", money);
    logInfo("duration:%f", duration);
    logInfo("value:%f", value);
    logInfo("appearNum:%d", appearNum);
    logInfo("detail:%s", detail.c_str());
    logInfo("type:%d", type);
}
