#pragma once

namespace zqLib {

class ZQByteBuffer;
class ZQObserverEvent;

/// Hears the events that it subscribed to at an event centre.
class ZQObserver {
public:
    virtual ~ZQObserver() = default;

    virtual void actionForsubscribeEvent(ZQObserverEvent* event) = 0;
};

/// Hears the packets whose type it subscribed to at a client.
class ZQPacketObserver : public ZQObserver {
public:
    void actionForsubscribeEvent(ZQObserverEvent* event) override;

    /// The buffer stands at the packet's first byte. All observers of the type share it.
    virtual void actionWhenReceivePacket(int packetType, ZQByteBuffer* packet) = 0;
};

}  // namespace zqLib
