/*
 * Puts the scheduler's timed and per-frame calls behind one start and stop, with the ticker's own
 * address as the key for both.
 */
#include "ZQLib/OtherUtil/Ticker.h"

#include "Engine/Scene/Stage.h"

namespace zqLib {
namespace {

constexpr const char* kTimerName = "tick";

engine::Scheduler& scheduler() {
    return engine::Stage::shared().scheduler();
}

}  // namespace

void Ticker::start(float interval, std::function<void(float)> callback) {
    if (isRunning()) return;
    started_ = true;
    if (interval > 0)
        scheduler().every(this, kTimerName, interval, std::move(callback));
    else
        scheduler().everyFrame(this, std::move(callback));
}

void Ticker::stop() {
    if (std::exchange(started_, false)) scheduler().cancelAll(this);
}

bool Ticker::isRunning() const {
    // The flag only says that `start` was called; the scheduler knows whether the call is still
    // registered.
    return started_ && (scheduler().runsEveryFrame(this) || scheduler().isScheduled(this, kTimerName));
}

}  // namespace zqLib
