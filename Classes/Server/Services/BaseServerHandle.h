#pragma once

#include <deque>
#include <vector>

#include "Server/Fake/FKBaseServerHandle.h"
#include "Server/Services/ServerHandleDelegate.h"
#include "ZQLib/Net/PacketClass.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

/// The base of every service: takes packets from the client and lets through those of the right version.
///
/// Each packet's versions are reported to the version handler afterwards, accepted or not. A packet
/// whose header does not decode reaches nobody.
class BaseServerHandle : public engine::Object, public zqLib::ZQPacketObserver, public FKBaseServerHandle {
public:
    BaseServerHandle(const BaseServerHandle&) = delete;
    BaseServerHandle& operator=(const BaseServerHandle&) = delete;

    /// For the scene switch: the eleven services that belong to one scene at a time forget their
    /// listeners, and purchases of an earlier race no longer count as under way.
    static void resetAllServerHandleDelegate();

    void setVerErrDelegate(ServerHandleDelegate* delegate);

    void actionWhenReceivePacket(int packetType, zqLib::ZQByteBuffer* buffer) override;

    /// Decodes an accepted packet and tells the listener.
    virtual void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) = 0;

    /// Takes a reply that did not come over the socket. It needs no version check.
    void packetHandleFK(int packetType, zqLib::PacketClass::RRDataHeader* message) override;

    /// Between these two, accepted packets wait in a queue that is emptied once a frame.
    void startScheduler();
    void endScheduler();
    void update(float dt);

    /// Both keep the packet only while the queue is in use.
    void pushPacketToQBack(zqLib::ZQByteBuffer* buffer);
    void pushPacketToQIfUnhandle(zqLib::ZQByteBuffer* buffer);

    /// The oldest packet, which lives until the frame ends; null when there is none.
    zqLib::ZQByteBuffer* popPacketFromQ();
    void clearPacketQ();

protected:
    /// Subscribes to version checks and to `packetTypes`. The client then holds the service, until
    /// `unsubscribe`.
    explicit BaseServerHandle(std::initializer_list<int> packetTypes);
    void unsubscribe();

    /// Reads the packet into the message. A malformed one is logged and answers false.
    static bool decode(zqLib::PacketClass::DataHeader& message, zqLib::ZQByteBuffer* buffer);

    /// Takes an autoreleased message; whoever needs it after this frame keeps a reference.
    static void send(zqLib::PacketClass::RRDataHeader* message, bool needsReply = true,
                     bool authenticate = true);

    /// Sends a request that awaits a reply, and logs its type.
    static void sendLogged(zqLib::PacketClass::RRDataHeader* message);

private:
    std::vector<int> packetTypes_;
    zqLib::ZQPPtr<ServerHandleDelegate> versionDelegate_;
    std::deque<zqLib::ZQPtr<zqLib::ZQByteBuffer>> queue_;
    bool queueing_ = false;
};
