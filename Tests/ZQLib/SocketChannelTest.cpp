/*
 * Checks the socket channel against a loopback peer: ways to fail a connect, sending to a slow
 * reader, bad input, and what is left after a close. The channel reports to the fixture, which
 * notes each call in events. connect() brings up a connection and then clears events, so a test
 * that uses it sees only what follows. Packets received wait in the channel's queue until they are
 * popped.
 */
#include "Tests/ZQLib/LoopbackPeer.h"
#include "ZQLib/Net/ZQSocketChannel.h"

namespace zqLib {
namespace {

class SocketChannel : public LoopbackTest, public ZQSocketDelegate {
protected:
    SocketChannel() { channel->setDelegate(this); }
    // Disconnects without a report before the members go, so the channel has no open connection
    // when the fixture is torn down.
    ~SocketChannel() override { channel->disconnectFromServer(false); }

    void actionWhenConnectOK() override { events.emplace_back("connected"); }
    void actoinWhenConnectTimeout() override { events.emplace_back("timeout"); }
    void actionWhenInternetMaybeErr() override { events.emplace_back("error"); }
    void actionWhenDisconnect() override {
        // Notes how many packets were already queued at the moment of the report, which shows the
        // order of the two.
        events.push_back("closed after " + std::to_string(channel->getPacketDataCountInRecQ()));
    }

    void connect() {
        peer.listen();
        channel->connectTo("localhost", peer.port());
        ASSERT_TRUE(waitUntil([&] { return peer.tryAccept(); }));
        ASSERT_TRUE(runUntil([&] { return channel->ifconnect(); }));
        events.clear();
    }

    bool runUntilAnEvent() {
        return runUntil([&] { return !events.empty(); });
    }

    ZQPtr<ZQSocketChannel> channel = NEW<ZQSocketChannel>();
    Texts events;
};

TEST_F(SocketChannel, ReportsEachWayThatAConnectFails) {
    channel->connectTo(kLoopback, -1);
    // A port that cannot exist is reported inside connectTo(), before a single frame has run.
    EXPECT_EQ(std::exchange(events, {}), Texts{"error"});

    channel->connectTo(kLoopback, peer.port());
    ASSERT_TRUE(runUntilAnEvent());
    EXPECT_EQ(std::exchange(events, {}), Texts{"timeout"});

    peer.stall();
    channel->connectTo(kLoopback, peer.port());
    // A stalled peer neither accepts nor refuses, so only the time limit can end this attempt. It
    // has not been reached after 4.5 seconds.
    run(4.5F);
    EXPECT_EQ(events, Texts());
    run(10);
    EXPECT_EQ(events, Texts{"timeout"});
}

TEST_F(SocketChannel, AConnectFoundInThePollWhereTimeRunsOutSucceeds) {
    peer.listen();
    channel->connectTo(kLoopback, peer.port());
    ASSERT_TRUE(waitUntil([&] { return peer.tryAccept(); }));
    // One frame of 6 seconds oversteps the time limit while the connection is already waiting. The
    // channel must look at the socket before it looks at the clock.
    frame(6);
    EXPECT_EQ(events, Texts{"connected"});
    EXPECT_TRUE(channel->ifconnect());
}

TEST_F(SocketChannel, LargePacketsSurviveASlowReader) {
    // Together they are more than the system buffers, so the socket does fill up.
    constexpr std::size_t kPackets = 24;
    // Each text has 507,466 characters, so 24 packets come to more than 12 million bytes.
    const std::string text = patternOf(250 * 2030 - 34);
    connect();
    for (std::size_t count = 0; count < kPackets; ++count)
        channel->pushPacketDataToSendQ(NEW<Note>(text));
    // The peer reads nothing in these 20 seconds, so the channel must hold on to what the socket
    // does not take.
    run(20);

    ASSERT_TRUE(runUntil([&] { return !peer.read(30001) || peer.packets().size() == kPackets; }));
    EXPECT_EQ(events, Texts());
    for (const Bytes& packet : peer.packets())
        EXPECT_TRUE(readNote(packet).text == text);
}

TEST_F(SocketChannel, AnImpossiblePieceSizeDisconnects) {
    for (const int size : {0, -1, 17, 2049, INT32_MAX}) {
        connect();
        Bytes piece = rawPiece(8, 0, 1, Bytes(8, 1));
        // The size stands at the front of a piece that is otherwise well formed, so nothing else
        // can cause the close. The values 17 and 2049 are both refused.
        std::ranges::copy(toBytes(size), piece.begin());
        peer.write(piece);
        ASSERT_TRUE(runUntilAnEvent());
        EXPECT_EQ(events, Texts{"closed after 0"}) << size;
    }
}

TEST_F(SocketChannel, WholePacketsAreQueuedBeforeTheCloseIsReported) {
    connect();
    peer.send(Note("small"));
    peer.send(Note(patternOf(5000)));
    peer.close();
    ASSERT_TRUE(runUntilAnEvent());
    // One more second would show a second report.
    run(1);
    EXPECT_EQ(events, Texts{"closed after 2"});
}

TEST_F(SocketChannel, WritingToAVanishedPeerRaisesNoSignal) {
    peer.listen();
    TcpSocket socket;
    ASSERT_TRUE(socket.startConnect(kLoopback, peer.port()));
    ASSERT_TRUE(waitUntil([&] { return peer.tryAccept(); }));
    peer.close();
    // The first write after the close may still succeed, because the system only buffers it. On
    // Unix-like systems a later one would raise SIGPIPE and end the process unless that is
    // suppressed.
    EXPECT_TRUE(waitUntil([&] { return socket.write(Bytes{1}).lost; }));
    EXPECT_TRUE(socket.write(Bytes{1}).lost);
}

TEST_F(SocketChannel, ANewConnectionInheritsNothing) {
    connect();
    // Leaves half a packet and the beginning of a piece on the receiving side, and two packets on
    // the sending side.
    peer.write(rawPiece(2, 1, 1, {1}));
    peer.write({0, 0, 0, 40, 0});
    run(1);
    channel->pushPacketDataToSendQ(NEW<Note>("stale"));
    channel->pushPacketDataToSendQ(ZQByteBuffer::copyOf(Bytes{9, 9}));
    channel->disconnectFromServer(false);
    EXPECT_EQ(events, Texts());

    connect();
    // This would complete the half packet of the first connection if it had been kept. Instead
    // "down" is the only packet received, and "up" is the first to reach the peer.
    peer.write(rawPiece(2, 1, 2, {2}));
    peer.send(Note("down"));
    channel->pushPacketDataToSendQ(NEW<Note>("up"));
    ASSERT_TRUE(runUntil(
        [&] { return peer.read() && !peer.packets().empty() && channel->getPacketDataCountInRecQ() > 0; }));
    EXPECT_EQ(readNote(peer.packets().front()).text, "up");
    EXPECT_EQ(readNote(toVector(channel->popPacketDataByRecQ()->bytes())).text, "down");
    EXPECT_EQ(channel->popPacketDataByRecQ(), nullptr);
}

}  // namespace
}  // namespace zqLib
