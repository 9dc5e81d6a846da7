#pragma once

#include "ZQLib/Net/ZQClientClass.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace zqLib {

/// The game's client for its server: it stamps requests with the user's identity, counts the replies
/// that are awaited and answers the server's authentication packets.
///
/// It is connected only while there is traffic. The connect of `init` merely proves that the server is
/// there; after that a send connects when it has to, and five idle minutes close the connection.
class ZQRRClientClass : public ZQClientClass, public ZQClientDelegate {
public:
    /// The server can ask again for no more than this many of the latest requests. It asks for one in
    /// answer to it, so only requests still awaiting an answer are worth keeping, and a scene sends a handful
    /// at a time. Each kept request holds its serialised form, dozens of small blocks that pin pages of the
    /// heap long after the scene that sent it has gone.
    static constexpr int kMaxKeptRequests = 64;

    static ZQRRClientClass* singleton(bool destroy = false);

    /// Starts the probe. The delegate hears how it went.
    void init(const ZQString& host, int port, ZQRRClientDelegate* delegate, const ZQString& account,
              const ZQString& password);
    bool isInitComplete() const { return initComplete_; }

    void setDelegate(ZQRRClientDelegate* delegate);
    ZQRRClientDelegate* getDelegate() const { return delegate_; }
    void setAccount(const ZQString& account, const ZQString& password);
    void setUserUID(int userUID) { userUID_ = userUID; }

    /// The client holds the packet for as long as it needs it.
    void pushPacketToSend(PacketClass::RRDataHeader* packet, bool needsReply, bool authenticate);

    /// True when no reply is awaited. A reply still counts as awaited while its observers run.
    bool bRecResponseOK() const { return awaited_ == 0; }
    int getRecCount() const { return awaited_; }
    void setRecCount(int count) { awaited_ = std::max(count, 0); }

    /// Closes the connection. Whatever the flag, the delegate does not hear of it.
    void rr_disconnect(bool notify) { disconnect(notify); }
    void disconnect(bool notify) override;
    void connectTo(const ZQString& host, int port) override;
    void update(float dt) override;

    void actionWhenDisconnect() override;
    void cltDelg_actionWhenConnectOK() override;
    void cltDelg_actoinWhenConnectTimeout() override;
    void cltDelg_actionWhenInternetMaybeErr() override;
    void cltDelg_actionWhenDisconnect() override;

private:
    enum class Mode { Probing, NotConnected, Connected };
    using Request = ZQPtr<PacketClass::RRDataHeader>;

    void send(const Request& packet);
    void stamp(const Request& packet);
    void connectOnDemand();
    void deliver(ZQByteBuffer* packet, float dt) override;
    /// These two act on an authentication packet, and give true when nothing is left to do with it.
    bool bReSend(const PacketClass::AuthenticationPacket& control);
    bool checkAndUpdateUIDToken(const PacketClass::AuthenticationPacket& control);
    void sendAgain(int requestID);
    void closeIdleConnection();
    void rr_actionWhenDisconnect();
    void shutDown();
    void tellDelegate(void (ZQRRClientDelegate::*event)());

    ZQPPtr<ZQRRClientDelegate> delegate_;
    int userUID_ = 0;
    int userToken_ = 0;
    ZQString account_;
    ZQString password_;
    float reAuthenticateSecondsLeft_ = 0;
    float idleSecondsLeft_ = 0;
    bool initComplete_ = false;
    Mode mode_ = Mode::Probing;
    bool connecting_ = false;
    std::deque<Request> kept_;  // oldest first
    std::vector<Request> waiting_;
    int awaited_ = 0;
    std::uint64_t disconnects_ = 0;
};

}  // namespace zqLib
