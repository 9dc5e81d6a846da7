/*
 * Checks delivery by the event centre, which queues pushed events and hands them out on update.
 * The listeners a and b append their letters to heard, so the string shows who was reached and in
 * what order. deliver pushes one event, updates once and empties the string for the next check.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObsEventCenter.h"

namespace zqLib {
namespace {

class EventCentre : public LibraryTest {
protected:
    struct Listener : ZQObserver {
        explicit Listener(std::function<void()> reaction) : react(std::move(reaction)) {}
        void actionForsubscribeEvent(ZQObserverEvent*) override { react(); }
        std::function<void()> react;
    };

    void subscribe(std::initializer_list<Listener*> listeners) {
        for (Listener* listener : listeners)
            centre.subscribeEvent(0, 1, listener);
    }
    void unsubscribe(Listener* listener) { centre.unSubscribeEvent(0, 1, listener); }

    std::string deliver(int subject = 0, int id = 1) {
        centre.pushEvent(ZQObserverEvent::eventWithType(subject, id));
        centre.update(0);
        return std::exchange(heard, {});
    }

    ZQObsEventCenter centre;
    std::string heard;
    Listener a{[this] { heard += 'a'; }};
    Listener b{[this] { heard += 'b'; }};
};

TEST_F(EventCentre, EachSubscriptionHearsItsOwnEventsInOrder) {
    subscribe({&a, &b, &a});
    EXPECT_EQ(deliver(), "aba");
    EXPECT_EQ(deliver(0, 2) + deliver(7, 1), "");
    // Removes only the first of a's two subscriptions; b and the later a remain, giving "ba".
    unsubscribe(&a);
    centre.unSubscribeEvent(0, 2, &b);
    EXPECT_EQ(deliver(), "ba");

    EXPECT_EQ(centre.subjectRegister(0), nullptr);
    EXPECT_TRUE(takeError("subject_id can register only once !!!"));
}

TEST_F(EventCentre, ChangesDuringADeliverySkipNobodyWhoStays) {
    Listener gone([&] { heard += '!'; });
    Listener fickle([&] {
        unsubscribe(&fickle);
        unsubscribe(&gone);
        subscribe({&b});
    });
    // fickle removes itself, yet a behind it is still reached. gone is removed before its turn,
    // and b, added during the delivery, hears the same event.
    subscribe({&fickle, &a, &gone});
    EXPECT_EQ(deliver(), "ab");

    Listener clearing([&] { centre.clear(); });
    // The order is now a, b, clearing, a, and clearing ends the delivery before the last a.
    subscribe({&clearing, &a});
    EXPECT_EQ(deliver(), "ab");
    EXPECT_EQ(deliver(), "");
}

TEST_F(EventCentre, AnEventPushedDuringADeliveryWaitsForTheNext) {
    // relay listens to id 2 but pushes id 1, so it does not trigger itself.
    Listener relay([&] { centre.pushEvent(ZQObserverEvent::eventWithType(0, 1)); });
    centre.subscribeEvent(0, 2, &relay);
    subscribe({&a});
    EXPECT_EQ(deliver(0, 2), "");
    centre.start();
    // Once started, the centre is updated by the frame's scheduler.
    frame();
    EXPECT_EQ(heard, "a");
}

TEST_F(EventCentre, ParametersAreFoundByPlaceOrFirstName) {
    ZQParamVec params;
    EXPECT_EQ(params.getParam(0), nullptr);
    EXPECT_TRUE(takeError("idx<0> out of bounds<0> !!!"));
    params.addParamWrap(1, "n");
    params.addParamWrap(2, "n");
    EXPECT_EQ(params.getParam("n"), params.getParam(0));
    EXPECT_EQ(dynamic_cast<ZQParamWrap<int>&>(*params.getParam(1)).value, 2);
}

}  // namespace
}  // namespace zqLib
