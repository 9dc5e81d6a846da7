/*
 * Drives the state machine tick by tick and compares a trace of what its states did. load() puts
 * states into a chain and hands it to the machine, and tick() updates the machine by one second at
 * a time and returns the trace, emptying it for the next step. Traced states write when they are
 * entered, updated and left, and callF() and callG() write one letter each. The last test calls a
 * state directly, without the machine.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/SimpleDesignPattern/State/ZQStateMachine.h"
#include "ZQLib/SimpleDesignPattern/State/ZQStates.h"
#include "ZQLib/SimpleDesignPattern/State/ZQWrapState.h"

namespace zqLib {
namespace {

/// Traces read "(a" for entering a, "a" for an update, "a)" for leaving it, and "|" after each tick.
class StateMachine : public LibraryTest {
public:
    // Public because test bodies belong to derived classes, and C++ does not let those form
    // &StateMachine::callG from a protected member.
    void callF(float) { trace += 'f'; }
    void callG(float) { trace += 'g'; }
    bool calledGTwice() const { return std::ranges::count(trace, 'g') == 2; }

protected:
    struct Traced : engine::Object, ZQStateBase {
        Traced(std::string& into, const char* name, int length)
            : ZQStateBase(name), trace(into), ticks(length) {}
        void state_enter() override {
            trace += "(" + get_state_name().str();
            // The count starts afresh on entering, so a state can run again after a reset.
            left = ticks;
        }
        void state_update(float) override {
            trace += get_state_name().str();
            --left;
        }
        bool state_is_change() override { return left <= 0; }
        void state_exit() override { trace += get_state_name().str() + ")"; }

        std::string& trace;
        int ticks;
        int left = 0;
    };

    ZQStateBase* traced(const char* name, int ticks = 1) { return NEW<Traced>(trace, name, ticks); }
    ZQStateBase* f() { return ZQFuncCallState::create(this, &StateMachine::callF); }

    template <class Composite>
    static Composite* compose(std::initializer_list<ZQStateBase*> children) {
        Composite* composite = Composite::create();
        for (ZQStateBase* child : children)
            composite->addState(child);
        return composite;
    }

    void load(std::initializer_list<ZQStateBase*> states) {
        ZQChainStateTool chain;
        for (ZQStateBase* state : states)
            chain.push_state(state, state->get_state_name());
        // The chain is a local object, so the machine must take over what it needs during this
        // call.
        machine.set_chain_state_list(&chain);
    }

    std::string tick(int times) {
        for (; times > 0; --times) {
            machine.update(1);
            trace += '|';
        }
        return std::exchange(trace, {});
    }

    // Declared before machine and so destroyed after it, because traced states hold a reference to
    // this string.
    std::string trace;
    ZQStateMachine machine;
};

TEST_F(StateMachine, RunsOneStateATickAndThenStops) {
    load({f(), ZQFuncCallState::createWithUpdate(this, &StateMachine::callG, &StateMachine::calledGTwice),
          traced("a", 2)});
    // A state is entered and first updated in one tick, and left in the tick of its last update.
    // The next state waits for the following tick.
    EXPECT_EQ(tick(6), "f|g|g|(aa|aa)||");
    machine.reset();
    machine.startByScheduler(0);
    // Here the scheduler drives the machine, without a call to update(). After clear() another
    // frame adds nothing.
    frame();
    machine.clear();
    frame();
    EXPECT_EQ(trace, "f");
}

TEST_F(StateMachine, ARepeatingStateStaysUntilItIsForcedToEnd) {
    load({traced("a"), traced("b")});
    machine.get_now_state()->setIsRepeat(true);
    EXPECT_EQ(tick(2), "(aa|a|");
    machine.get_now_state()->setIsForceStateEnd(true);
    // A forced end leaves the state without another update, and the next state runs in that same
    // tick.
    EXPECT_EQ(tick(1), "a)(bbb)|");
}

TEST_F(StateMachine, NoInnerStateEndsBeforeItHasRun) {
    struct SecondTime : IsDoNextCheck {
        bool isDoNext(float) override { return ++asked == 2; }
        int asked = 0;
    };
    // Time must exceed a delay, not just reach it: with ticks of 1, a delay of 1 is over on the
    // second tick, and its inner state runs on the third. A sequence enters its next child in the
    // tick that ends the one before, but updates it a tick later. A spawn updates its children
    // together and lasts as long as the longest. With nothing inside, one tick still passes.
    const struct {
        ZQStateBase* state;
        const char* trace;
    } cases[] = {
        {ZQDelayState::create(1.5F), "||(zzz)|||"},
        {ZQDelayState::create(0, f()), "|f|(zzz)|||"},
        {ZQDelayState::create(1, f()), "||f|(zzz)||"},
        {NEW<ZQIsDoNextState>(NEW<SecondTime>(), f()), "||f|(zzz)||"},
        {NEW<ZQIsDoNextState>(), "|(zzz)||||"},
        {compose<ZQSequenceState>({f(), traced("a"), f()}), "f(a|aa)|f|(zzz)||"},
        {compose<ZQSpawnState>({traced("a", 2), f()}), "(aaf|aa)|(zzz)|||"},
        {compose<ZQSpawnState>({}), "|(zzz)||||"},
    };
    for (const auto& [state, expected] : cases) {
        load({state, traced("z")});
        EXPECT_EQ(tick(5), expected);
    }
}

TEST_F(StateMachine, GoesByNamesAndPointersOnlyWhenToldTo) {
    load({ZQJumpState::create("b"), traced("a"), traced("b")});
    // By default the jump's target is ignored and the next state in the chain follows.
    EXPECT_EQ(tick(2), "|(aaa)|");

    machine.setNextStateType(ZQStateMachine::NextStateType::ByName);
    // The state c is not in the chain and is reached by the pointer alone.
    machine.getStateByName("b")->set_next_state(traced("c"));
    machine.reset();
    EXPECT_EQ(tick(4), "|(bbb)|(ccc)||");

    load({ZQJumpState::create("nowhere"), traced("a")});
    // A name that is not found ends the run and does not fall back to a.
    EXPECT_EQ(tick(2), "||");
}

TEST_F(StateMachine, NamesStayTrueWhenStatesAreErasedOrBorrowed) {
    ZQChainStateTool all;
    for (const char* name : {"a", "b", "c", "d"})
        all.push_state(traced(name), name);
    ZQChainStateTool part;
    // The end name is unknown, so the range runs from b to the end of the chain: b, c, d.
    part.push_state(all, "b", "unknown");
    EXPECT_EQ(part.get_stateItIdx_from_map("d"), 2);
    EXPECT_EQ(part.get_state("a"), nullptr);

    machine.set_chain_state_list(&part);
    // Removing b moves c and d forward by one, so the lookup by name has to follow.
    machine.pop_state(true);
    EXPECT_EQ(machine.get_now_state(), all.get_state("c"));
    EXPECT_EQ(machine.getStateByName("b"), nullptr);
    EXPECT_EQ(machine.getStateByName("d"), all.get_state("d"));
}

TEST_F(StateMachine, AnUpdateIntervalCarriesItsExcessOver) {
    ZQStateBase* state = traced("a");
    state->setUpdateInterval(2.5F);
    for (int ticks = 0; ticks < 6; ++ticks)
        trace += state->calUpdateInterval(1) ? 'x' : '-';
    // The sums are 1, 2, 3: due, 0.5 carried over. Then 1.5, and 2.5: due again, as reaching the
    // interval is enough.
    EXPECT_EQ(trace, "--x-x-");
}

}  // namespace
}  // namespace zqLib
