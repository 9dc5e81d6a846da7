#pragma once

#include <string>
#include <utility>

/// One state of a `CFSM`.
class CState {
public:
    virtual ~CState() = default;

    virtual void executeBeginState(float dt) = 0;
    virtual void executeState(float dt) = 0;
    virtual void executeEndState(float dt) = 0;

    const std::string& getName() const { return name_; }

protected:
    explicit CState(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

/// A state made of three member functions of its owner; null stands for a phase without work.
///
///     CStateTemplate<Board> refill_{this, &Board::beginRefill, &Board::updateRefill, nullptr};
template <class T>
class CStateTemplate : public CState {
public:
    using Phase = void (T::*)(float dt);

    CStateTemplate(T* owner, Phase begin, Phase update, Phase end, std::string name = {})
        : CState(std::move(name)), owner_(owner), begin_(begin), update_(update), end_(end) {}

    void executeBeginState(float dt) override { run(begin_, dt); }
    void executeState(float dt) override { run(update_, dt); }
    void executeEndState(float dt) override { run(end_, dt); }

private:
    void run(Phase phase, float dt) {
        if (phase) (owner_->*phase)(dt);
    }

    T* owner_;
    Phase begin_, update_, end_;
};

/// A small state machine to derive from. The owner keeps its states as members, and calls `cfsmUpdate` every
/// frame.
class CFSM {
public:
    explicit CFSM(std::string name = {}) : machineName_(std::move(name)) {}
    CFSM(const CFSM&) = delete;
    CFSM& operator=(const CFSM&) = delete;
    virtual ~CFSM() = default;

    /// Makes the change that is pending, if any, and then updates the current state.
    virtual void cfsmUpdate(float dt);
    /// Takes effect at the next update, and the last call wins. The current state would end and begin again.
    virtual bool gotoState(CState& state);
    bool isState(const CState& state) const { return current_ == &state; }
    const CState& getCurrentState() const { return *current_; }
    const std::string& getMachineName() const { return machineName_; }

protected:
    // The state that the machine starts in, without beginning it.
    virtual void beginStateInitial(float /*dt*/) {}
    virtual void stateInitial(float /*dt*/) {}
    virtual void endStateInitial(float /*dt*/) {}
    CState& initialState() { return initial_; }

    /// At every change, between the old state's end and the new one's begin.
    virtual void universalStateBegin() {}

private:
    CStateTemplate<CFSM> initial_{this, &CFSM::beginStateInitial, &CFSM::stateInitial,
                                  &CFSM::endStateInitial};
    CState* current_ = &initial_;
    CState* next_ = nullptr;
    std::string machineName_;
};
