#pragma once

#include "ZQLib/OtherUtil/Ticker.h"
#include "ZQLib/ZQPtr.h"

#include <vector>

namespace zqLib {

/// Work that a `ZQCommandList` does step by step.
class ZQCommand : public engine::Object {
public:
    /// When it is added to a list.
    virtual void command_start() = 0;
    /// When the list is cleared before it has finished.
    virtual void command_stop() = 0;
    /// Asked after each step; false means finished.
    virtual bool command_is_running() = 0;
    virtual void command_update(float dt, bool flag) = 0;
};

/// Steps its commands, all together or one after the other, and drops each when it has finished.
/// A command may add to the list or clear it.
class ZQCommandList : public engine::Object {
public:
    ~ZQCommandList() override { clear(); }

    void addCommand(ZQCommand* command);
    /// When set, only the first command works. A new list steps them all.
    void setOneWaitOne(bool oneWaitOne) { oneWaitOne_ = oneWaitOne; }

    /// Steps after every interval, or in every frame when it is not above 0.
    void startByScheduler(float interval);
    void endByScheduler() { ticker_.stop(); }

    void update(float dt);
    void clear();

private:
    bool oneWaitOne_ = false;
    std::vector<ZQPtr<ZQCommand>> commands_;
    Ticker ticker_;
};

}  // namespace zqLib
