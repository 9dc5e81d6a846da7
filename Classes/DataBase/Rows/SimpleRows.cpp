// The rows that are little more than their cells.

#include "DataBase/Rows/DailyInfo.h"
#include "DataBase/Rows/GachaInfo.h"
#include "DataBase/Rows/GiftInfo.h"
#include "DataBase/Rows/PlayerInfo.h"
#include "DataBase/Rows/PropInfo.h"
#include "DataBase/Rows/ShopInfo.h"
#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

using engine::logInfo;

int DailyInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, Mission_id, Mission_value, Mission_content);
    // The cell is kept as text and also parsed into numbers. Parsing waits for an intact stream,
    // since parseArray would log missing braces for a text that was cut off.
    if (!stream->failed()) missionValues = cells::parseArray(Mission_value);
    return 1;
}

int GachaInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, type, btnReadMe, moneyType, money, turnNumber);
    // Reads as many pairs of cells as starRates has entries, so its length has to match the
    // columns of the file.
    for (StarRate& rate : starRates)
        cells::readAll(stream, rate.base, rate.scale);
    return 1;
}

int GiftInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    return cells::readAll(stream, uid, lowerRate, upperRate, text);
}

int PlayerInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    return cells::readAll(stream, level, baseSpeed, upgradeExp);
}

int ShopInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    // cells::read has no overload for a std::uint8_t, so the cell goes through an int. The cast
    // keeps the low eight bits: 256 would become 0.
    int wideMoneyType = 0;
    cells::readAll(stream, uid, name, wideMoneyType, money, NTMoney, iapID);
    moneyType = static_cast<std::uint8_t>(wideMoneyType);
    return 1;
}

// Does not look at the stream's state, so whoever builds one has to check for a row that was cut
// short.
ToolInfo::ToolInfo(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, uid, name, moneyUnit, money, useDay, text, limitTime, limitCount, openPlayCount);
}

DountPropInfo::DountPropInfo(zqLib::ZQDataInputStream* stream) : ToolInfo(stream) {
    // The base constructor has read the cells by now, so the fields can be logged.
    logInfo("uid:%d", uid);
    logInfo("name:%s", name.c_str());
    logInfo("moneyUnit:%d", moneyUnit);
    logInfo("money:%d", money);
    logInfo("useDay:%d", useDay);
    logInfo("text:%s", text.c_str());
    logInfo("limitTime:%f", limitTime);
    logInfo("limitCount:%d", limitCount);
    logInfo("openPlayCount:%d", openPlayCount);
}
