#include "DataBase/ServerTempClass.h"

#include "Engine/Base/Clock.h"

bool ServerTempBase::isStale() const {
    if (!isLoaded_ || !loadTime_) return true;
    const std::int64_t age = engine::Clock::shared().epochMilliseconds() - *loadTime_;
    // A negative age means that the clock was set back, and then the true age is unknown.
    return age < 0 || static_cast<double>(age) / 1000 >= reloadSeconds_;
}

void ServerTempBase::markLoaded(bool stampTime) {
    if (stampTime) loadTime_ = engine::Clock::shared().epochMilliseconds();
    isLoaded_ = true;
}
