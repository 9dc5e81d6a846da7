#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace flash {
class MySpriteBatchNode;
}

/// A race time as the results show it.
struct RaceClock {
    /// The symbols that take the minutes, the seconds and the hundredths.
    using Holders = std::array<const char*, 3>;
    static constexpr Holders kUsualHolders{"me_hour", "me_min", "me_sec"};
    static constexpr const char* kUsualStrip = "timenum.png";

    static RaceClock of(std::int64_t milliseconds);

    /// As in "01:05.07".
    std::string text() const;
    /// Puts two digits into each holder, in place of those before.
    void show(flash::MySpriteBatchNode* owner, const Holders& holders = kUsualHolders,
              const std::string& strip = kUsualStrip) const;

    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};
