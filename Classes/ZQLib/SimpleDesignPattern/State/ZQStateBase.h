#pragma once

#include "ZQLib/ZQString.h"

namespace zqLib {

/// A step of behaviour: entered once, updated in every tick until it reports a change, then exited.
///
/// A kind of state derives from `engine::Object` too and overrides the four `state_` operations. Whoever
/// runs a state calls their wrappers.
class ZQStateBase {
public:
    explicit ZQStateBase(ZQString name = {}) : name_(std::move(name)) {}
    virtual ~ZQStateBase();

    void stateEnter();
    void stateUpdate(float dt);
    /// False until the state has had an update, so that none can end without having run.
    bool stateIsChange() { return updated_ && state_is_change(); }
    void stateExit();

    /// A repeating state stays current whatever it reports, until it is forced to end.
    bool getIsRepeat() const { return repeat_; }
    void setIsRepeat(bool repeat) { repeat_ = repeat; }
    bool getIsForceStateEnd() const { return forceEnd_; }
    void setIsForceStateEnd(bool forceEnd) { forceEnd_ = forceEnd; }
    bool getIsStarted() const { return started_; }
    void setIsStarted(bool started) { started_ = started; }
    virtual bool state_is_remove() { return false; }

    void set_state_name(const ZQString& name) { name_ = name; }
    ZQString get_state_name() const { return name_; }

    /// Where a machine that goes by names continues. The name holds over the pointer.
    void set_next_state(const ZQString& name) { nextName_ = name; }
    void set_next_state(ZQStateBase* state) { next_ = state; }
    ZQString next_state_str() const { return nextName_; }
    ZQStateBase* next_state_ptr() const { return next_; }

    /// For kinds that work at an interval, and ask `calUpdateInterval` in their update.
    void setUpdateInterval(float interval);
    void resetUpdateInterval(float overshoot);
    /// True when the interval has passed. The excess counts towards the next one.
    bool calUpdateInterval(float dt);

protected:
    virtual void state_enter() {}
    virtual void state_update(float /*dt*/) {}
    virtual bool state_is_change() = 0;
    virtual void state_exit() {}

private:
    ZQPPtr<ZQStateBase> next_;
    ZQString name_;
    ZQString nextName_;
    float interval_ = 0;
    float intervalLeft_ = 0;
    bool repeat_ = false;
    bool forceEnd_ = false;
    bool started_ = false;
    bool updated_ = false;
};

/// The tag under which states and their chains log.
inline constexpr const char* kStateLogTag = "ZQStateBase";

}  // namespace zqLib
