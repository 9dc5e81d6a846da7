/*
 * Splits a time in milliseconds into minutes, seconds and hundredths, and gives them out as one
 * string or as digit images in three symbols of a document.
 */
#include "Screens/Results/RaceClock.h"

#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"

RaceClock RaceClock::of(std::int64_t milliseconds) {
    return {CommonFunc::getTimeWithType(CommonFunc::Minutes, milliseconds),
            CommonFunc::getTimeWithType(CommonFunc::Seconds, milliseconds),
            CommonFunc::getTimeWithType(CommonFunc::Hundredths, milliseconds)};
}

std::string RaceClock::text() const {
    return CommonFunc::getTimeFormatStr(minutes) + ":" + CommonFunc::getTimeFormatStr(seconds) + "." +
           CommonFunc::getTimeFormatStr(hundredths);
}

void RaceClock::show(flash::MySpriteBatchNode* owner, const Holders& holders,
                     const std::string& strip) const {
    // The order must match that of `Holders`, because one index picks both the value and its
    // symbol.
    const std::array values{minutes, seconds, hundredths};
    for (std::size_t i = 0; i < values.size(); ++i)
        parts::put(owner, holders[i], parts::digits(CommonFunc::getTimeFormatStr(values[i]), strip));
}
