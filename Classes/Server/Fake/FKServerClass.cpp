/*
 * Runs a server inside the process on a thread of its own. Requests are encoded on the sender's
 * thread and queued as bytes; the server's thread takes them in order, rebuilds each as a message,
 * calls the one handler of its type and passes the reply to the client. `queueMutex_` guards the
 * requests and the running flag, `handlersMutex_` the handler table. `close` must not be called
 * from a handler, since the thread would have to join itself.
 */
#include "Server/Fake/FKServerClass.h"

#include <chrono>
#include <cstdlib>

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Log.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FK_ConnectPacket.h"
#include "Server/Messages/MessageCatalogue.h"

namespace {

constexpr std::chrono::milliseconds kPacingPeriod{10};

FKServerClass* instance = nullptr;

void closeAtExit() {
    if (instance) instance->close();
}

/// The handshake is the one message that no other server knows.
zqLib::ZQPtr<GameDataHeader> makeRequest(int packetType) {
    if (packetType == FK_ConnectPacket::kType) return zqLib::NEW<FK_ConnectPacket>();
    return makeMessage(packetType);
}

}  // namespace

FKServerClass* FKServerClass::singleton(bool destroy) {
    if (!destroy && !instance) instance = new FKServerClass;
    if (destroy && instance) {
        // Joined first, because destroying a `std::thread` that is still joinable ends the
        // program.
        instance->close();
        delete std::exchange(instance, nullptr);
    }
    return instance;
}

void FKServerClass::start() {
    if (thread_.joinable()) return;
    FKRRClientClass::singleton();  // must be built on the main thread
    // Registered after the set-up, so it runs before the statics that the handlers use are destroyed.
    [[maybe_unused]] static const int registered = std::atexit(closeAtExit);
    // Set before the thread exists, as the loop would otherwise stop after its first pass.
    running_ = true;
    thread_ = std::thread(&FKServerClass::run, this);
}

void FKServerClass::close() {
    if (!thread_.joinable()) return;
    {
        const std::scoped_lock lock(queueMutex_);
        // Changed under the lock, so the thread cannot miss the notice between testing the flag
        // and going to sleep. Requests still queued are kept for the next `start`.
        running_ = false;
    }
    changed_.notify_one();
    thread_.join();
}

void FKServerClass::pushMessageQ(zqLib::PacketClass::RRDataHeader* request) {
    request->userUID = FKRRClientClass::singleton()->getUserUID();
    Packet packet = encodePacket(*request);
    {
        const std::scoped_lock lock(queueMutex_);
        requests_.push_back(std::move(packet));
    }
    changed_.notify_one();
}

void FKServerClass::subscribeEvent(int packetType, FKBaseServerHandle* handler) {
    const std::scoped_lock lock(handlersMutex_);
    handlers_[packetType] = handler;
}

void FKServerClass::unSubscribeEvent(int packetType) {
    // Waits for a request that is being served on the other thread, so after the return no handler
    // of this type is at work.
    const std::scoped_lock lock(handlersMutex_);
    handlers_.erase(packetType);
}

void FKServerClass::clearSubscribeEvent() {
    const std::scoped_lock lock(handlersMutex_);
    handlers_.clear();
}

void FKServerClass::run() {
    while (serverUdate()) {
        std::unique_lock lock(queueMutex_);
        // This wait ignores new requests and lasts its full 10 ms unless the server closes; the
        // next one sleeps until there is work. Three requests pushed at once are thus served at
        // least 10 ms apart.
        changed_.wait_for(lock, kPacingPeriod, [this] { return !running_; });
        changed_.wait(lock, [this] { return !running_ || !requests_.empty(); });
        if (!running_) return;
    }
}

bool FKServerClass::serverUdate() {
    if (const Packet packet = takeRequest(); !packet.empty()) serve(packet);
    const std::scoped_lock lock(queueMutex_);
    return running_;
}

FKServerClass::Packet FKServerClass::takeRequest() {
    const std::scoped_lock lock(queueMutex_);
    if (requests_.empty()) return {};
    Packet packet = std::move(requests_.front());
    requests_.pop_front();
    return packet;
}

void FKServerClass::serve(const Packet& packet) {
    engine::logInfo("有新訊息傳來Server了喔！");
    engine::AutoreleasePool pool;
    zqLib::ZQByteBuffer* buffer = zqLib::ZQByteBuffer::copyOf(packet);
    const int type = zqLib::PacketClass::getPacketTypeByByteBuffer(buffer);

    const std::scoped_lock lock(handlersMutex_);
    engine::logInfo("Server收到訊息類別:%d,%d", type, static_cast<int>(handlers_.size()));
    const auto handler = handlers_.find(type);
    if (handler == handlers_.end() || !handler->second) {
        engine::logInfo("沒Handle 處理訊息");
        return;
    }
    engine::logInfo("Server要處理訊息了！");
    const auto request = makeRequest(type);
    // A type without a message or a body that cannot be read gets no reply, and the sender is not
    // told.
    if (!request || !request->readFromBufByReceive(buffer)) return;
    if (FKReply reply = handler->second->packetHandleFromFKServer(request)) {
        FKRRClientClass::singleton()->pushPacketToHandle(std::move(reply));
        engine::logInfo("Server已處理訊息了！");
    }
}
