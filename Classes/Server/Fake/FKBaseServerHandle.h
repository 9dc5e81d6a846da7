#pragma once

#include "ZQLib/Net/PacketClass.h"
#include "ZQLib/WeakListener.h"

/// A reply on its way from the fake server's thread to the main thread. It is in no autorelease pool and has
/// one holder at a time, which is what makes its unlocked count safe.
using FKReply = engine::Ref<zqLib::PacketClass::RRDataHeader>;

/// Either end of the in-process fake server: a service that takes replies, or a handler that makes them.
class FKBaseServerHandle : public zqLib::WeakListener {
public:
    /// Takes a reply, on the main thread.
    virtual void packetHandleFK(int /*packetType*/, zqLib::PacketClass::RRDataHeader* /*reply*/) {}

    /// Answers a request, on the server's thread. Null for no reply.
    virtual FKReply packetHandleFromFKServer(zqLib::PacketClass::RRDataHeader* /*request*/) { return {}; }
};
