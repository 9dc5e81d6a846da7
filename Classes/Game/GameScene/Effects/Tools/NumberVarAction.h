/*
 * Turns an action's progress into whole numbers between two ends and hands each one to a delegate,
 * if there is one.
 */
#pragma once

#include "Engine/Actions/Action.h"
#include "ZQLib/ZQPtr.h"

/// Is told each number that a `NumberVarAction` passes.
class NumberVarActionDlg {
public:
    virtual ~NumberVarActionDlg() = default;

    virtual void numberChanged(int number) = 0;
};

/// Counts from one number to another.
class NumberVarAction : public engine::Action {
public:
    static NumberVarAction* create(float duration, int from, int to, NumberVarActionDlg* delegate) {
        return engine::make<NumberVarAction>(duration, from, to, delegate);
    }
    NumberVarAction(float duration, int from, int to, NumberVarActionDlg* delegate)
        : Action(duration), from_(from), to_(to), delegate_(delegate) {}

    void setProgress(float progress) override {
        // The cast drops the fraction: from 0 to 5, a progress of 0.5 gives 2.5 and reports 2. The
        // same number may be reported several times running.
        if (delegate_) delegate_->numberChanged(static_cast<int>(from_ + (to_ - from_) * progress));
    }

private:
    // Doubles hold each int exactly, and their difference can't overflow as that of two ints
    // could.
    double from_, to_;
    zqLib::ZQPPtr<NumberVarActionDlg> delegate_;
};
