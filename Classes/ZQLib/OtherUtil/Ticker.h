#pragma once

#include "Engine/Base/Object.h"

#include <functional>

namespace zqLib {

/// A repeating call from the main scheduler, for objects that are not nodes. Keep it as a member: the
/// calls end with it, and one that is never started never touches the scheduler.
class Ticker : private engine::Object {
public:
    static constexpr float kEveryFrame = 0;

    /// The callback gets the seconds since its last call. Does nothing when running already.
    void start(float interval, std::function<void(float)> callback);
    void stop();
    bool isRunning() const;

private:
    bool started_ = false;
};

}  // namespace zqLib
