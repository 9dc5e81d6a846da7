/*
 * Holds a moment in seconds, its local date for the getters, and a second date for editing. Each
 * change of the moment goes through `setSecond`, which renews both dates and so discards edits.
 * The edited date becomes seconds again in `makeTime`, which does not store them.
 */
#include "ZQLib/OtherUtil/ZQDateClass.h"

#include "Engine/Base/Clock.h"
#include "ZQLib/OtherUtil/Singleton.h"

#include <ratio>

namespace zqLib {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kSunday = 7;

}  // namespace

ZQDateClass* ZQDateClass::singleton(bool destroy) {
    static ZQDateClass* instance = nullptr;
    return findOrDestroy(instance, destroy);
}

std::time_t ZQDateClass::getCurrentTimeInSecond(bool refresh) {
    if (refresh) setSecond(engine::Clock::shared().epochSeconds());
    return seconds_;
}

void ZQDateClass::setSecond(std::time_t seconds) {
    seconds_ = seconds;
    // This form fills the object's own struct, where `localtime` would use a buffer shared by the
    // whole process.
    localtime_r(&seconds_, &date_);
    working_ = date_;
}

void ZQDateClass::setMillisecond(std::int64_t milliseconds) {
    setSecond(milliseconds / std::milli::den);
}

int ZQDateClass::getYear() const {
    return date_.tm_year + kFirstYear;
}

int ZQDateClass::getDayOfWeek() const {
    return date_.tm_wday == 0 ? kSunday : date_.tm_wday;
}

std::tm* ZQDateClass::getTimeStruct() {
    // Reached only before the first `setSecond`; the copy then starts from the epoch in local
    // time.
    if (!working_) localtime_r(&seconds_, &working_.emplace());
    return &*working_;
}

void ZQDateClass::setYear(int year) {
    getTimeStruct()->tm_year = year - kFirstYear;
}

std::time_t ZQDateClass::makeTime() {
    // `mktime` also normalises the working copy in place, so 32 January becomes 1 February.
    return std::mktime(getTimeStruct());
}

int ZQDateClass::makeTimeByNormal(int year, int month, int day, int hour, int minute, int second,
                                  bool refresh) {
    setYear(year);
    setMon(month - 1);
    setDay(day);
    setHour(hour);
    setMin(minute);
    setSec(second);
    getTimeStruct()->tm_isdst = -1;  // the new date may lie in another season than the old
    // Comes last because a refresh overwrites the fields just set.
    getCurrentTimeInSecond(refresh);
    return 0;
}

}  // namespace zqLib
