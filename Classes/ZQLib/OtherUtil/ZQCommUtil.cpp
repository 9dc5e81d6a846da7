/*
 * Turns clock readings and counts of seconds into text, builds keys and steps counters between
 * bounds.
 */
#include "ZQLib/OtherUtil/ZQCommUtil.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/OtherUtil/ZQDateClass.h"

#include <ratio>

namespace zqLib {

float getCurrentTimeInSecond() {
    // Converting before dividing keeps the fraction: 1500 becomes 1.5.
    return static_cast<float>(CommonFunc::getSystemTime()) / std::milli::den;
}

ZQString getTimeFormatByLeftTime(int seconds, int mode) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kWithHours = 0;
    constexpr int kWithoutHours = 1;

    const int left = std::max(seconds, 0);
    // Under a mode other than 0 or 1, 3599 shows as "59:59" and 3600 as "01:00:00".
    const bool showHours = mode == kWithHours || (mode != kWithoutHours && left >= kHour);
    // Minutes are taken from what is left after whole hours, so 3725 is "01:02:05", and in mode 1
    // just "02:05".
    return (showHours ? engine::format("%02d:", left / kHour) : "") +
           engine::format("%02d:%02d", left % kHour / kMinute, left % kMinute);
}

ZQString getTimeFormatByTime(int seconds) {
    ZQDateClass* date = ZQDateClass::singleton();
    date->setSecond(seconds);
    return engine::format("%02d:%02d %02d:%02d", date->getMon(), date->getDay(), date->getHour(),
                          date->getMin());
}

ZQString getNowDate() {
    return "1999-1-1";
}

ZQString getWorkFolder() {
    return "";
}

ZQString getAppPath(const ZQString& name) {
    return getWorkFolder() + "\\" + name;
}

std::string stringByIdx(const std::string& text, int index) {
    std::string key = text + "_" + std::to_string(index);
    engine::logInfo("get key = %s", key.c_str());
    return key;
}

int incValue(int value, int step, int restart, int limit, bool wrap) {
    // A value far below is lifted so that its first step lands on `restart`: with `restart` 1 and
    // step 1, -5 becomes 0 and then 1.
    const int from = std::max(restart - step, value);
    if (from < limit) return from + std::max(step, 1);
    return wrap ? restart : from;
}

int decValue(int value, int step, int restart, int limit, bool wrap) {
    // Here the first step leaves `restart` behind: 20 with `restart` 10, step 2 and limit 0 gives
    // 8.
    const int from = std::min(value, restart);
    if (from > limit) return from - std::max(step, 1);
    return wrap ? restart : from;
}

}  // namespace zqLib
