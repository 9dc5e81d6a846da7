#include "ZQLib/Net/ZQSocketChannel.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Net/NetworkOption.h"

#include <cerrno>

namespace zqLib {
namespace {

constexpr int kReadBufferSize = 102400;
// A server that never stops sending must not hold the frame for ever.
constexpr int kMaxReadsPerPoll = 128;

}  // namespace

void BrokenDelegate::receivePacketWhenCombineOK(PacketClass::PacketUnit* packet) {
    channel_.pushPacketDataToRecQ(packet->bytes);
}

void BrokenDelegate::sendPacketWhenBrokenOK(PacketClass::PacketUnit* piece) {
    channel_.pushPacketDataToSendQ(piece->bytes);
}

ZQSocketChannel::ZQSocketChannel() : readBuffer_(kReadBufferSize) {
    init();
}

void ZQSocketChannel::init() {
    const std::scoped_lock guard(lock_);
    dropConnection();
    host_ = "";
    port_ = 0;
}

void ZQSocketChannel::connectTo(const ZQString& host, int port) {
    if (ifconnect()) {
        tell(&ZQSocketDelegate::actionWhenConnectOK);
        return;
    }

    host_ = host;
    port_ = port;
    if (!socket_.startConnect(host_, port_)) {
        endListen();
        tell(&ZQSocketDelegate::actionWhenInternetMaybeErr);
        return;
    }
    connectSecondsLeft_ = kConnectSeconds;
    engine::logInfo("start to check connect...");
    startListen();
    tell(&ZQSocketDelegate::actionWhenStartCheckConnect);
}

void ZQSocketChannel::disconnectFromServer(bool notify) {
    const std::scoped_lock guard(lock_);
    const bool wasConnected = connected_;
    if (socket_.isOpen()) engine::logInfo("disconnect from server !!!");
    if (!wasConnected)
        engine::logWarning("target ip = %s port = %d can not connect !!!", host_.c_str(), port_);

    // All is settled before the delegate hears, because it may well connect again.
    dropConnection();
    if (notify)
        tell(wasConnected ? &ZQSocketDelegate::actionWhenDisconnect
                          : &ZQSocketDelegate::actoinWhenConnectTimeout);
}

void ZQSocketChannel::dropConnection() {
    connected_ = false;
    socket_.close();
    endListen();
    readBuffer_.clear();
    receiver_.clear();
    sender_.clear();
    toSend_.clear();
}

bool ZQSocketChannel::ifconnect() const {
    const std::scoped_lock guard(lock_);
    return connected_;
}

int ZQSocketChannel::getErrno() {
    return errno;
}

void ZQSocketChannel::startListen() {
    ticker_.start(kPollInterval, [this](float dt) { update(dt); });
}

bool ZQSocketChannel::pushPacketDataToSendQ(PacketClass::DataHeader* packet) {
    return sender_.push(this, packet->writeToBufForSend());
}

void ZQSocketChannel::pushPacketDataToSendQ(ZQByteBuffer* bytes) {
    if (bytes) toSend_.emplace_back(bytes);
}

void ZQSocketChannel::pushPacketDataToSendQ(const unsigned char* bytes, int count) {
    pushPacketDataToSendQ(ZQByteBuffer::allocate(count)->put(bytes, count)->flip());
}

ZQByteBuffer* ZQSocketChannel::popPacketDataByRecQ() {
    if (received_.empty()) return nullptr;
    ZQByteBuffer* packet = received_.front();
    packet->retain();
    packet->autorelease();
    received_.pop_front();
    return packet;
}

void ZQSocketChannel::update(float dt) {
    const std::scoped_lock guard(lock_);
    if (connected_)
        pollTraffic();
    else
        pollConnect(dt);
}

void ZQSocketChannel::pollConnect(float dt) {
    const TcpSocket::Progress progress = socket_.connectProgress();
    engine::logInfo("errno = %d", getErrno());
    if (progress == TcpSocket::Progress::Connected) {
        engine::logInfo("connect server<%s:%d> success !!!", host_.c_str(), port_);
        connected_ = true;
        tell(&ZQSocketDelegate::actionWhenConnectOK);
        return;
    }

    connectSecondsLeft_ -= dt;
    engine::logInfo("cnt interval = %f", connectSecondsLeft_);
    if (progress == TcpSocket::Progress::Failed || connectSecondsLeft_ <= 0) disconnectFromServer(true);
}

void ZQSocketChannel::pollTraffic() {
    if (!readSocket()) {
        loseConnection();
        return;
    }
    receiver_.brokenHandle();
    if (socket_.isWritable() && !writeSocket()) {
        readSocket();  // the server's last words may have come in since the read above
        loseConnection();
    }
}

bool ZQSocketChannel::readSocket() {
    for (int reads = 0; reads < kMaxReadsPerPoll; ++reads) {
        const auto [bytes, lost] =
            socket_.read(std::span(readBuffer_.getBuf() + readBuffer_.position(), readBuffer_.remaining()));
        if (bytes == 0) return !lost;
        if (!spliteOutPacketFromDataBytes(readBuffer_.position(readBuffer_.position() + bytes))) return false;
    }
    return true;
}

bool ZQSocketChannel::spliteOutPacketFromDataBytes(ZQByteBuffer* buffer) {
    const bool sound = receiver_.pushWholePieces(this, buffer->flip());
    buffer->compact();
    return sound;
}

bool ZQSocketChannel::writeSocket() {
    sender_.brokenHandle();
    for (int written = 0; written < networkOption::HandleSendPacketCount && !toSend_.empty(); ++written) {
        if (sendForOnceSocket(toSend_.front())) return false;
        if (toSend_.front()->unread() > 0) break;  // the socket is full; the next poll goes on from here
        toSend_.pop_front();
    }
    return true;
}

bool ZQSocketChannel::sendForOnceSocket(ZQByteBuffer* buffer) {
    const auto [bytes, lost] = socket_.write(buffer->unreadBytes());
    buffer->position(buffer->position() + bytes);
    return lost;
}

void ZQSocketChannel::loseConnection() {
    while (receiver_.hasWork())
        receiver_.brokenHandle();
    disconnectFromServer(true);
}

void ZQSocketChannel::tell(void (ZQSocketDelegate::*event)()) {
    // The delegate may drop this channel, and the channel the delegate, while it runs.
    const ZQPtr<ZQSocketChannel> self(this);
    if (const ZQPPtr<ZQSocketDelegate> delegate = delegate_) (delegate.get()->*event)();
}

}  // namespace zqLib
