#pragma once

#include "Engine/Base/Object.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace zqLib {

/// One moment and its local date. The getters describe the moment last stored by `setSecond`,
/// `setMillisecond` or `getCurrentTimeInSecond(true)`. A worker thread uses an object of its own.
class ZQDateClass : public engine::Object {
public:
    static ZQDateClass* singleton(bool destroy = false);

    /// The stored seconds since the epoch; `refresh` stores the present first.
    std::time_t getCurrentTimeInSecond(bool refresh);
    void setSecond(std::time_t seconds);
    void setMillisecond(std::int64_t milliseconds);

    int getYear() const;
    /// 1 to 12.
    int getMon() const { return date_.tm_mon + 1; }
    int getDay() const { return date_.tm_mday; }
    /// 1 (Monday) to 7 (Sunday).
    int getDayOfWeek() const;
    int getHour() const { return date_.tm_hour; }
    int getMin() const { return date_.tm_min; }
    int getSecond() const { return date_.tm_sec; }

    /// A working copy of the date. The setters below edit it and leave the stored moment alone.
    std::tm* getTimeStruct();
    void setYear(int year);
    /// 0 to 11.
    void setMon(int month) { getTimeStruct()->tm_mon = month; }
    void setDay(int day) { getTimeStruct()->tm_mday = day; }
    void setHour(int hour) { getTimeStruct()->tm_hour = hour; }
    void setMin(int minute) { getTimeStruct()->tm_min = minute; }
    void setSec(int second) { getTimeStruct()->tm_sec = second; }

    /// The seconds since the epoch of the working copy.
    std::time_t makeTime();
    /// Fills the working copy (month 1 to 12); `refresh` then replaces it with the present. Gives 0.
    int makeTimeByNormal(int year, int month, int day, int hour, int minute, int second, bool refresh);

private:
    std::time_t seconds_ = 0;
    std::tm date_{};
    std::optional<std::tm> working_;
};

}  // namespace zqLib
