#pragma once

#include "ZQLib/Net/BrokenForReceive.h"
#include "ZQLib/Net/BrokenForSend.h"
#include "ZQLib/Net/TcpSocket.h"
#include "ZQLib/Net/ZQNetDelegates.h"
#include "ZQLib/OtherUtil/Ticker.h"
#include "ZQLib/Platform/Thread/ZQCriticalSection.h"

#include <deque>

namespace zqLib {

/// Passes finished pieces and packets to the queues of the channel that owns it.
class BrokenDelegate : public BrokenForReceive::Delegate, public BrokenForSend::Delegate {
public:
    explicit BrokenDelegate(ZQSocketChannel& channel) : channel_(channel) {}

    void receivePacketWhenCombineOK(PacketClass::PacketUnit* packet) override;
    void sendPacketWhenBrokenOK(PacketClass::PacketUnit* piece) override;

private:
    ZQSocketChannel& channel_;
};

/// The TCP connection to the server.
///
/// It never blocks: a poll every 0.1 s on the main thread connects, reads and writes. Whole packets wait
/// in the receive queue, and those that arrived before a close are there when the delegate hears of it.
/// Packets in transit hold their channel, so make it with `NEW` and disconnect it before letting go.
class ZQSocketChannel : public engine::Object {
public:
    static constexpr float kPollInterval = 0.1F;
    static constexpr float kConnectSeconds = 5.0F;

    ZQSocketChannel();

    /// Makes the channel as new, but for its delegate, who is not told, and the packets already received.
    void init();

    void connectTo(const ZQString& host, int port);
    /// Closes the connection, or gives a pending connect up. `notify` tells the delegate which it was.
    void disconnectFromServer(bool notify);
    bool ifconnect() const;
    static int getErrno();

    void startListen();
    void endListen() { ticker_.stop(); }
    /// The poll.
    void update(float dt);

    /// Serialises the packet, whose pieces are written in later polls. False when it is too large.
    bool pushPacketDataToSendQ(PacketClass::DataHeader* packet);
    /// These two queue bytes to be written as they are.
    void pushPacketDataToSendQ(ZQByteBuffer* bytes);
    void pushPacketDataToSendQ(const unsigned char* bytes, int count);

    void pushPacketDataToRecQ(ZQByteBuffer* packet) { received_.emplace_back(packet); }
    /// The oldest packet, valid until the frame ends, or null.
    ZQByteBuffer* popPacketDataByRecQ();
    int getPacketDataCountInRecQ() const { return static_cast<int>(received_.size()); }

    ZQString getConnectIP() const { return host_; }
    void setConnectIP(const ZQString& host) { host_ = host; }
    int getConnectPort() const { return port_; }
    void setConnectPort(int port) { port_ = port; }
    ZQPPtr<ZQSocketDelegate> getDelegate() const { return delegate_; }
    void setDelegate(ZQPPtr<ZQSocketDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void pollConnect(float dt);
    void pollTraffic();
    /// These three give false when the connection is of no further use.
    bool readSocket();
    bool spliteOutPacketFromDataBytes(ZQByteBuffer* buffer);
    bool writeSocket();
    /// Writes what the socket takes of the buffer's unread bytes. True when the write failed.
    bool sendForOnceSocket(ZQByteBuffer* buffer);
    void loseConnection();
    void dropConnection();
    void tell(void (ZQSocketDelegate::*event)());

    std::deque<ZQPtr<ZQByteBuffer>> received_;
    std::deque<ZQPtr<ZQByteBuffer>> toSend_;
    mutable ZQCriticalSection lock_;
    TcpSocket socket_;
    bool connected_ = false;
    ZQByteBuffer readBuffer_;
    BrokenDelegate relay_{*this};
    BrokenForSend sender_{&relay_};
    BrokenForReceive receiver_{&relay_};
    float connectSecondsLeft_ = kConnectSeconds;
    Ticker ticker_;
    ZQString host_;
    int port_ = 0;
    ZQPPtr<ZQSocketDelegate> delegate_;
};

}  // namespace zqLib
