#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Server/Fake/FKBaseServerHandle.h"

/// The fake server: a thread that hands requests, one at a time, to the handler of their packet type.
///
/// Requests cross over as bytes, so the thread shares no counted object with the sender. It sleeps while it
/// has nothing to do, and ends when the program does.
class FKServerClass {
public:
    static FKServerClass* singleton(bool destroy = false);

    /// Does nothing while the thread runs. Until then, requests wait.
    void start();
    /// Waits for the thread to finish the request in hand, and to end.
    void close();

    /// Queues a copy of the request, in the name of the fake client's user.
    void pushMessageQ(zqLib::PacketClass::RRDataHeader* request);

    /// A type has one handler, which is not kept alive. These three wait for a handler that is running, so
    /// no handler may call them.
    void subscribeEvent(int packetType, FKBaseServerHandle* handler);
    void unSubscribeEvent(int packetType);
    void clearSubscribeEvent();

    /// Serves the oldest request, if there is one. True while the thread is to go on.
    bool serverUdate();

private:
    using Packet = std::vector<unsigned char>;

    FKServerClass() = default;

    void run();
    Packet takeRequest();
    void serve(const Packet& packet);

    std::thread thread_;

    std::mutex queueMutex_;  // guards the two members after `changed_`
    std::condition_variable changed_;
    std::deque<Packet> requests_;
    bool running_ = false;

    std::mutex handlersMutex_;
    std::map<int, FKBaseServerHandle*> handlers_;
};
