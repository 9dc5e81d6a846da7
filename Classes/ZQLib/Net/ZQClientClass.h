#pragma once

#include "ZQLib/Net/PacketClass.h"
#include "ZQLib/Net/ZQNetDelegates.h"
#include "ZQLib/OtherUtil/Ticker.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObsEventCenter.h"

namespace zqLib {

/// Owns the socket channel and hands each received packet to the observers of its type, every 0.5 s.
///
/// The channel holds the client in turn, so call `disconnect` before letting go of one.
class ZQClientClass : public engine::Object, public ZQSocketDelegate {
public:
    static constexpr float kPollInterval = 0.5F;

    void setDelegate(ZQClientDelegate* listener) { listener_ = listener; }

    /// Closes a standing connection first, without notice.
    virtual void connectTo(const ZQString& host, int port);
    /// Pauses the client and drops the channel.
    virtual void disconnect(bool notify);
    bool isConnect() const;

    /// False when the packet is not sent: there is no connection, or it is too large.
    bool pushPacketToSend(PacketClass::DataHeader* packet);
    /// Has the packet delivered as if it had been received.
    void restorePacketData(ZQByteBuffer* packet);
    /// Every observer of the packet's type has run when this returns.
    void pushPacketToHandle(ZQByteBuffer* packet, float dt);

    void subscribeEvent(int packetType, ZQObserver* observer);
    void unSubscribeEvent(int packetType, ZQObserver* observer);
    void clearSubscribeEvent() { events_.clear(); }

    ZQString getConnectIP() const;
    int getConnectPort() const;
    static int getErrno();

    bool getPause() const { return paused_; }
    void setPause(bool paused) { paused_ = paused; }

    void start();
    void end() { ticker_.stop(); }
    /// The poll.
    virtual void update(float dt);

    void actionWhenConnectOK() override;
    void actoinWhenConnectTimeout() override;
    void actionWhenInternetMaybeErr() override;
    void actionWhenDisconnect() override;

protected:
    /// Hands out the packets that are queued now, until one of them pauses or disconnects the client.
    void deliverReceived(float dt);
    virtual void deliver(ZQByteBuffer* packet, float dt) { pushPacketToHandle(packet, dt); }

    /// Where the last successful connect went.
    ZQString host_;
    int port_ = 0;

private:
    void tell(void (ZQClientDelegate::*event)());

    ZQPPtr<ZQClientDelegate> listener_;
    ZQPtr<ZQSocketChannel> channel_;
    ZQObsEventCenter events_;
    Ticker ticker_;
    bool paused_ = false;
};

}  // namespace zqLib
