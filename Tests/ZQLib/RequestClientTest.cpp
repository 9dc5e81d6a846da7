/*
 * Runs the request client against a loopback peer through its whole life: first probe, connect on
 * demand, login data, resending, idle close and destruction. The fixture is both delegate and
 * packet observer, and it writes what it is told as short words into events, which the tests
 * compare in order. Most tests start with connectWithARequest(), which probes, sends one request
 * and accepts the second connection. Simulated time moves only as the helpers run frames, so
 * limits of minutes are tested at once. The client is a singleton, so the fixture's destructor
 * destroys it and the next test starts with a new one.
 */
#include "Tests/ZQLib/LoopbackPeer.h"
#include "ZQLib/Net/ZQRRClientClass.h"

namespace zqLib {
namespace {

using PacketClass::AuthenticationPacket;
using Result = AuthenticationPacket::Result;

class RequestClient : public LoopbackTest, public ZQRRClientDelegate, public ZQPacketObserver {
protected:
    RequestClient() {
        client->subscribeEvent(Note::kType, this);
        client->subscribeEvent(PacketClass::kAuthenticationPacketType, this);
    }
    ~RequestClient() override {
        ZQRRClientClass::singleton(true);
        // Runs after every test, so the password must stay out of the log in all of them.
        EXPECT_FALSE(logged("secret"));
    }

    void cltDelg_actionWhenConnectOK() override { events.emplace_back("reachable"); }
    void cltDelg_actoinWhenConnectTimeout() override { events.emplace_back("unreachable"); }
    void cltDelg_actionWhenDisconnect() override { events.emplace_back("closed"); }
    void rrCltDelg_actionWhenDisconnectForNoneUseTemporarily() override { events.emplace_back("idle"); }
    void rrCltDelg_actionWhenWaitResponseTimeout() override { events.emplace_back("no reply"); }
    void rrCltDelg_actionWhenAccountError(int code, const ZQString& first, const ZQString& second) override {
        events.push_back((ZQString(code) + first + second).str());
    }
    void actionWhenReceivePacket(int type, ZQByteBuffer* packet) override {
        events.push_back(type == Note::kType ? readNote(toVector(packet->bytes())).text : "control");
        // The action is taken out before it runs, so it runs once and may set another. It is then
        // a local object, so it outlives a client that it destroys.
        if (const auto action = std::exchange(atNextPacket, nullptr)) action();
    }

    void accept() {
        ASSERT_TRUE(waitUntil([&] { return peer.tryAccept(); }));
    }

    void probe() {
        peer.listen();
        client->init(kLoopback, peer.port(), this, "ann", "secret");
        accept();
        ASSERT_EQ(nextEvents(1), Texts{"reachable"});
    }

    /// Leaves the client connected, with one reply awaited.
    Note connectWithARequest() {
        probe();
        request("first");
        accept();
        return nextRequest();
    }

    void request(const std::string& text, bool needsReply = true, bool authenticate = true) {
        client->pushPacketToSend(NEW<Note>(text), needsReply, authenticate);
    }

    Note nextRequest() {
        // The peer's packets are counted from the start of its list. If the list has become
        // shorter than the count, reading goes on from its present end.
        const std::size_t index = std::min(requestsRead_, peer.packets().size());
        if (!runUntil([&] { return peer.read() && peer.packets().size() > index; })) {
            ADD_FAILURE() << "no request came";
            return Note();
        }
        requestsRead_ = index + 1;
        return readNote(peer.packets()[index]);
    }

    Texts nextEvents(std::size_t count) {
        runUntil([&] { return events.size() >= count; });
        // Two more seconds bring out surplus events, so a comparison also fails when something is
        // reported twice. With a count of 0 this is the whole wait.
        run(2);
        return std::exchange(events, {});
    }

    void control(Result result, int userUID = 0, int token = 0, int requestID = -1) {
        AuthenticationPacket packet;
        packet.result = result;
        packet.userUID = userUID;
        packet.userToken = token;
        packet.requestID = requestID;
        packet.firstText = " no";
        packet.secondText = " way";
        peer.send(std::move(packet));
        run(1);
    }

    ZQRRClientClass* client = ZQRRClientClass::singleton();
    Texts events;
    std::function<void()> atNextPacket;

private:
    std::size_t requestsRead_ = 0;
};

TEST_F(RequestClient, TheProbeReportsOnceAndHangsUp) {
    probe();
    EXPECT_TRUE(client->isInitComplete());
    EXPECT_EQ(client->getConnectIP().str(), "not connect !!!");
    EXPECT_TRUE(waitUntil([&] { return !peer.read(); }));
}

TEST_F(RequestClient, AfterAFailedProbeASendTriesTheSameAddress) {
    // Nothing listens on the port yet, so the probe is refused.
    client->init(kLoopback, peer.port(), this, "ann", "secret");
    EXPECT_EQ(nextEvents(1), Texts{"unreachable"});
    EXPECT_FALSE(client->isInitComplete());

    peer.listen();
    request("hello");
    accept();
    // This connect does report, since no probe has succeeded before it.
    EXPECT_EQ(nextEvents(1), Texts{"reachable"});
    EXPECT_EQ(client->getRecCount(), 1);
}

TEST_F(RequestClient, SendsWhileOfflineShareOneConnectAndKeepTheirOrder) {
    probe();
    request("one");
    request("two", false, false);
    accept();

    const Note one = nextRequest();
    EXPECT_EQ(one.text, "one");
    EXPECT_TRUE(one.needAuthenticate && one.haveResponse && one.requestID > 0);
    EXPECT_TRUE(one.account == "ann" && one.password == "secret");
    const Note two = nextRequest();
    EXPECT_EQ(two.text, "two");
    // A request without authentication carries neither login data nor an ID, which stays at -1.
    EXPECT_FALSE(two.needAuthenticate || two.haveResponse || two.requestID != -1 || two.bReAuthenticate());

    EXPECT_FALSE(peer.tryAccept());
    EXPECT_EQ(events, Texts());
    // Only "one" asked for a reply, so "two" does not count.
    EXPECT_EQ(client->getRecCount(), 1);
}

TEST_F(RequestClient, TheCountFallsAfterTheObserversAndStopsAtZero) {
    connectWithARequest();
    // While observers run, the reply is still counted as awaited. Afterwards the count goes from 1
    // to 0, and the unasked packet leaves it there.
    atNextPacket = [&] { EXPECT_FALSE(client->bRecResponseOK()); };
    peer.send(Note("reply"));
    peer.send(Note("unasked"));
    EXPECT_EQ(nextEvents(2), (Texts{"reply", "unasked"}));
    EXPECT_EQ(client->getRecCount(), 0);
}

TEST_F(RequestClient, TheServersTokenStandsInForThePasswordUntilAMinutesPause) {
    connectWithARequest();
    control(Result::NewIdentity, 5, 987654);
    // Together with the second inside control() this makes 56, still under a minute, so the token
    // goes out without the password.
    run(55);
    request("soon");
    const Note soon = nextRequest();
    EXPECT_TRUE(soon.userUID == 5 && soon.userToken == 987654 && soon.password.empty());

    control(Result::NewToken, 6, 876543);
    run(61);
    request("late");
    const Note late = nextRequest();
    // NewToken replaces the token alone: the user stays 5 although the packet says 6. After the
    // pause the password is sent along with the token.
    EXPECT_TRUE(late.userUID == 5 && late.userToken == 876543 && late.password == "secret");

    EXPECT_EQ(events, Texts());
    // The two control packets are not replies, so all three requests are still awaited.
    EXPECT_EQ(client->getRecCount(), 3);
    EXPECT_FALSE(logged("987654") || logged("876543"));
}

TEST_F(RequestClient, AKeptRequestIsSentAgainOnceWithThePassword) {
    connectWithARequest();
    control(Result::NewIdentity, 5, 77);
    request("lost");
    const int id = nextRequest().requestID;

    control(Result::SendAgain, 0, 0, id);
    const Note again = nextRequest();
    EXPECT_TRUE(again.text == "lost" && again.requestID == id);
    // The repeat keeps its ID but goes out with token 0 and the password in place of the token
    // that was turned down.
    EXPECT_TRUE(again.userUID == 5 && again.userToken == 0 && again.password == "secret");

    // Neither a second demand for the same ID nor one with ID -1 sends anything, so "next" is the
    // very next request to arrive. The repeat is not counted as a new request, which leaves 3.
    control(Result::SendAgain, 0, 0, id);
    control(Result::SendAgain);
    request("next");
    EXPECT_EQ(nextRequest().text, "next");
    EXPECT_EQ(events, Texts());
    EXPECT_EQ(client->getRecCount(), 3);
}

TEST_F(RequestClient, OnlyTheLatestRequestsAreKept) {
    connectWithARequest();
    const engine::WeakRef<Note> oldest = NEW<Note>();
    client->pushPacketToSend(oldest, false, true);
    // With the oldest note this makes exactly kMaxKeptRequests, so it is just still held. One more
    // request pushes it out.
    for (int count = 1; count < ZQRRClientClass::kMaxKeptRequests; ++count)
        request("more", false);
    run(1);
    EXPECT_TRUE(oldest);
    request("one too many", false);
    frame();
    EXPECT_FALSE(oldest);
}

TEST_F(RequestClient, AnAccountErrorIsReportedAndCountsAsTheReply) {
    connectWithARequest();
    peer.write(rawPiece(8, 0, 1, {0, 0, 0, 8, 0, 0, 0xF0, 6}));  // cut short
    peer.write(rawPiece(8, 0, 1, Bytes(8, 0)));                  // of type 0
    run(1);
    // Neither of these malformed packets reaches an observer or counts as a reply.
    EXPECT_EQ(client->getRecCount(), 1);

    control(Result::AccountError, 9);
    // The delegate hears of the error before the observers get the packet.
    EXPECT_EQ(nextEvents(2), (Texts{"9 no way", "control"}));
    EXPECT_TRUE(client->bRecResponseOK());
}

TEST_F(RequestClient, ClosesAfterFiveMinutesWithoutTraffic) {
    connectWithARequest();
    request("second");
    run(200);
    peer.send(Note("reply"));
    // The reply restarted the five minutes, so 298 seconds later the connection still stands, and
    // 3 more end it. Of two requests one was answered, hence "no reply" after "idle".
    run(298);
    EXPECT_EQ(std::exchange(events, {}), Texts{"reply"});
    run(3);
    EXPECT_EQ(std::exchange(events, {}), (Texts{"idle", "no reply"}));
    EXPECT_TRUE(client->bRecResponseOK());
    EXPECT_FALSE(client->isConnect());

    request("no reply wanted", false);
    accept();
    nextRequest();
    request("restarts the timer", false);
    // A rest of exactly 0 already counts as run out. No reply is awaited this time, so "idle"
    // comes alone.
    client->update(300);  // leaves exactly 0
    EXPECT_EQ(events, Texts{"idle"});
}

TEST_F(RequestClient, AReplyBeforeACloseIsDeliveredAndThenTheCloseIsReportedOnce) {
    connectWithARequest();
    request("never answered");
    nextRequest();
    peer.send(Note("reply"));
    peer.close();
    EXPECT_EQ(nextEvents(2), (Texts{"reply", "closed"}));
    // The close also clears the count of the request that was never answered, and the client does
    // not reconnect by itself.
    EXPECT_TRUE(client->bRecResponseOK());
    EXPECT_FALSE(peer.tryAccept());
}

TEST_F(RequestClient, WhatTheObserverOfALastReplySendsGoesOverANewConnection) {
    connectWithARequest();
    atNextPacket = [&] { request("follow-up"); };
    peer.send(Note("reply"));
    peer.write(Bytes(4, 0));  // ends the connection in the very poll that reads the reply
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    accept();
    EXPECT_EQ(nextRequest().text, "follow-up");
    EXPECT_EQ(events, (Texts{"reply", "closed"}));
    EXPECT_EQ(client->getRecCount(), 1);
}

TEST_F(RequestClient, ItsOwnDisconnectsAreSilentEvenInsideAnObserver) {
    connectWithARequest();
    atNextPacket = [&] {
        client->rr_disconnect(true);
        request("afterwards");
        client->rr_disconnect(true);  // while connecting
    };
    // The fixture is now subscribed twice and gets one packet twice. The second delivery still
    // takes place after the first has disconnected, while the packet behind it is dropped.
    client->subscribeEvent(Note::kType, this);
    peer.send(Note("reply"));
    peer.send(Note("too late"));
    EXPECT_EQ(nextEvents(2), (Texts{"reply", "reply"}));
    EXPECT_EQ(client->getRecCount(), 1);
}

TEST_F(RequestClient, CanBeDestroyedFromInsideAnObserver) {
    connectWithARequest();
    const engine::WeakRef<ZQRRClientClass> old(client);
    // From here on the fixture's client pointer refers to a destroyed object and must not be used.
    atNextPacket = [] { EXPECT_EQ(ZQRRClientClass::singleton(true), nullptr); };
    peer.send(Note("reply"));
    EXPECT_EQ(nextEvents(1), Texts{"reply"});
    EXPECT_FALSE(old);
    EXPECT_TRUE(waitUntil([&] { return !peer.read(); }));
    // Longer than the idle limit, so a timer left behind by the client would show itself.
    run(400);
    EXPECT_EQ(events, Texts());
}

TEST_F(RequestClient, ThePlainClientDropsSendsWhileOfflineAndHoldsPacketsWhilePaused) {
    ZQClientClass plain;
    plain.setDelegate(this);
    plain.subscribeEvent(Note::kType, this);
    EXPECT_FALSE(plain.pushPacketToSend(NEW<Note>()));

    peer.listen();
    // The second connectTo() is made while the first connection is open and replaces it without a
    // "closed".
    for (int connects = 0; connects < 2; ++connects) {
        plain.connectTo(kLoopback, peer.port());
        accept();
        EXPECT_EQ(nextEvents(1), Texts{"reachable"});
    }
    plain.setPause(true);
    peer.send(Note("held"));
    EXPECT_EQ(nextEvents(0), Texts());
    plain.setPause(false);
    EXPECT_EQ(nextEvents(1), Texts{"held"});
    plain.disconnect(false);
}

}  // namespace
}  // namespace zqLib
