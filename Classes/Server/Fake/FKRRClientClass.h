#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "Server/Fake/FKBaseServerHandle.h"
#include "ZQLib/Net/ZQNetDelegates.h"
#include "ZQLib/OtherUtil/Ticker.h"

/// The client of the fake server, with the surface of the socket client. It delivers one reply a frame.
///
/// It belongs to the main thread, but for the account, the uid and `pushPacketToHandle`, which the server's
/// thread uses too.
class FKRRClientClass : public engine::Object {
public:
    /// Destroying the client ends the server's thread first.
    static FKRRClientClass* singleton(bool destroy = false);

    /// Starts the fake server and shakes hands with it. Host and port are only kept.
    void init(const zqLib::ZQString& host, int port, zqLib::ZQRRClientDelegate* delegate,
              const zqLib::ZQString& account, const zqLib::ZQString& password);
    bool isInitComplete() const { return initComplete_; }
    zqLib::ZQString getConnectIP() const { return host_; }
    int getConnectPort() const { return port_; }

    void setDelegate(zqLib::ZQRRClientDelegate* delegate) { delegate_ = delegate; }
    zqLib::ZQRRClientDelegate* getDelegate() const { return delegate_; }

    void setAccount(const zqLib::ZQString& account, const zqLib::ZQString& password);
    void setUserUID(int uid) { uid_ = uid; }
    int getUserUID() const { return uid_; }

    /// Neither flag counts: no reply is ever awaited, and nobody is authenticated.
    virtual void pushPacketToSend(zqLib::PacketClass::RRDataHeader* message, bool needsReply,
                                  bool authenticate);
    bool bRecResponseOK() const { return true; }

    /// Subscribers are not kept alive, and one that is destroyed is skipped.
    void subscribeEvent(int packetType, FKBaseServerHandle* subscriber);
    void unSubscribeEvent(int packetType, FKBaseServerHandle* subscriber);
    void clearSubscribeEvent() { subscribers_.clear(); }

    /// Queues a reply for delivery. The caller must keep no reference to it.
    void pushPacketToHandle(FKReply reply);
    virtual void update(float dt);

private:
    using Subscriber = zqLib::ListenerRef<FKBaseServerHandle>;

    FKRRClientClass();
    FKReply takeReply();

    std::map<int, std::vector<Subscriber>> subscribers_;
    zqLib::ZQPPtr<zqLib::ZQRRClientDelegate> delegate_;
    zqLib::ZQString host_;
    int port_ = 0;
    bool initComplete_ = false;
    zqLib::Ticker ticker_;
    std::atomic<int> uid_ = 0;

    std::mutex mutex_;  // guards the members below
    std::deque<FKReply> replies_;
    zqLib::ZQString account_;
    zqLib::ZQString password_;
};
