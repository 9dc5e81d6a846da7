#pragma once

#include "ZQLib/ZQString.h"

#include <string>

/// Clock readings, time texts and other small helpers.
namespace zqLib {

/// `CommonFunc::getSystemTime` in seconds. It wraps around and is coarse, so time nothing with it.
float getCurrentTimeInSecond();

/// Returns at once: the library never holds up the frame.
inline void sleep(float /*seconds*/) {}

/// Mode 0 gives "hh:mm:ss" and mode 1 "mm:ss"; any other shows the hours only when there are some.
/// A negative time shows as none.
ZQString getTimeFormatByLeftTime(int seconds, int mode);
/// "month:day hour:minute" of a moment in local time, which `ZQDateClass::singleton` keeps afterwards.
ZQString getTimeFormatByTime(int seconds);

/// The library has neither a build date nor a working folder, so these answers are fixed.
ZQString getNowDate();
ZQString getWorkFolder();
ZQString getAppPath(const ZQString& name);

/// The key "text_index".
std::string stringByIdx(const std::string& text, int index);

/// Steps a value up towards `limit`, from no lower than one step below `restart`. At the limit it stays,
/// or with `wrap` goes back to `restart`. A step of 0 or less counts as 1.
int incValue(int value, int step, int restart, int limit, bool wrap);
/// Steps a value down towards `limit`, from no higher than `restart`; otherwise like `incValue`.
int decValue(int value, int step, int restart, int limit, bool wrap);

}  // namespace zqLib
