/*
 * Checks in which order touches and key presses reach their listeners, who goes on hearing of a
 * touch, and what happens when listeners change meanwhile. Witnesses write what they hear into one
 * string, such as "Ab " when A is asked about a new touch, so an expected string states both
 * recipients and order. The touch dispatcher belongs to the shared stage and outlives a test, so a
 * test that switches it off has to switch it on again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

/// Writes its name and the first letter of each event into a trace.
struct Witness : Layer {
    Witness(std::string& trace, char name) : trace(trace), name(name) {}
    bool onTouchBegan(const Touch&) override {
        note('b');
        if (whenTouched) whenTouched();
        return claims;
    }
    void onTouchMoved(const Touch&) override { note('m'); }
    void onTouchEnded(const Touch&) override { note('e'); }
    void onTouchCancelled(const Touch&) override { note('c'); }
    void note(char event) { trace += {name, event, ' '}; }

    std::string& trace;
    char name;
    bool claims = true;
    std::function<void()> whenTouched;
};

class TouchRules : public testing::Test {
protected:
    Witness* listen(char name, int priority, bool swallows) {
        auto* witness = make<Witness>(trace, name);
        touches.add(witness, priority, swallows);
        return witness;
    }
    std::string tap() {
        touches.begin(0, {});
        touches.end(0, {});
        // Empties the trace too, so the next tap starts afresh. Events from before the tap are
        // part of the result.
        return std::exchange(trace, {});
    }

    std::string trace;
    // Declared after the trace and so destroyed before it: witnesses hold a reference to that
    // string.
    AutoreleasePool pool;
    TouchDispatcher& touches = Stage::shared().touches();
};

TEST_F(TouchRules, LowerPriorityThenTheNewestIsAskedFirstUntilOneSwallows) {
    listen('D', 0, true);
    listen('C', 0, true);
    listen('B', -1, false);
    // A is asked first but claims nothing, so its swallowing has no effect and it hears no end. B
    // claims without swallowing, then C, newer than D, swallows, and D is not asked.
    listen('A', -2, true)->claims = false;
    EXPECT_EQ(tap(), "Ab Bb Cb Be Ce ");
}

TEST_F(TouchRules, ListenersMayComeAndGoDuringADispatch) {
    Witness* leaving = listen('L', 1, false);
    Witness* first = listen('F', 0, false);
    // Runs inside the dispatch of the beginning. L is gone before its turn, F misses the end of
    // the touch it claimed, and N is not asked about a touch that began before it came.
    first->whenTouched = [&] {
        touches.remove(leaving);
        touches.remove(first);
        listen('N', 2, false);
    };
    EXPECT_EQ(tap(), "Fb ");
    EXPECT_EQ(tap(), "Nb Ne ");
    pool.drain();
    EXPECT_EQ(tap(), "");
}

TEST_F(TouchRules, EnablingTwiceKeepsAClaimAndOnlyRealMovesArrive) {
    auto* layer = make<Witness>(trace, 'A');
    layer->setTouchEnabled(true);
    EXPECT_EQ(tap(), "");
    layer->onEnter();

    touches.begin(0, {1, 1});
    // The finger is down and claimed here; listening anew would lose the claim, and with it the
    // move and the end.
    layer->setTouchEnabled(true);
    touches.move(0, {1, 1});
    touches.move(0, {2, 1});
    touches.end(0, {2, 1});
    EXPECT_EQ(trace, "Ab Am Ae ");
}

TEST_F(TouchRules, SwitchingOffCancelsEveryFinger) {
    listen('A', 0, true);
    touches.begin(0, {});
    touches.begin(1, {});
    // Both fingers are cancelled at once, and the tap that follows adds nothing to the trace.
    touches.setEnabled(false);
    EXPECT_EQ(tap(), "Ab Ab Ac Ac ");
    touches.setEnabled(true);
}

TEST(Keypad, AListenerRemovedByAnEarlierOneHearsNothing) {
    struct Ear : KeypadListener {
        void onBackKey() override { act(); }
        std::function<void()> act;
    } first, second;
    KeypadDispatcher keypad;
    first.act = [&] { keypad.remove(&second); };
    second.act = [] { ADD_FAILURE(); };
    keypad.add(&first);
    keypad.add(&second);
    // Both listeners are registered when the dispatch starts, and the first takes the second out
    // before its turn.
    keypad.pressBack();
    EXPECT_FALSE(keypad.contains(&second));
}

}  // namespace
}  // namespace engine
