#pragma once

#include "ZQLib/Net/BrokenPacket.h"

#include <list>

namespace zqLib {

/// Hands out piece-group ids: 1, 2, ... and 1 again before they would overflow.
class BrokenUIDCreate : public engine::Object {
public:
    explicit BrokenUIDCreate(int first = 1) : next_(first) {}

    int getUID();

private:
    int next_;
};

/// One packet that is being cut into pieces.
class BKSendUnit : public engine::Object {
public:
    BKSendUnit(ZQSocketChannel* channel, ZQDynamicByteBufferWriter* writer, int id);

    /// Counts the pieces from the first again.
    void init();

    /// Cuts the next piece.
    PacketClass::PacketUnit* getPacketUnit();
    /// True once the last piece has been cut.
    bool bSetDataToBufOK() const { return finished_; }

private:
    PacketClass::BrokenPacket* createBrokenPacket();

    int id_;
    ZQPtr<ZQDynamicByteBufferWriter> writer_;
    ZQPtr<ZQSocketChannel> channel_;
    short pieceCount_ = 0;
    bool finished_ = false;
};

/// Cuts outgoing packets into pieces, a limited number in each call of `brokenHandle`.
///
/// It needs neither a scheduler nor a channel. To get every piece at once, call `brokenHandle` while
/// `hasWork()`.
class BrokenForSend : public engine::Object {
public:
    class Delegate : public ZQProtocol {
    public:
        virtual void sendPacketWhenBrokenOK(PacketClass::PacketUnit* piece) = 0;
    };

    explicit BrokenForSend(Delegate* delegate) : delegate_(delegate) {}

    /// Takes the writer of a serialised packet. False when the packet is too large to send.
    bool push(ZQSocketChannel* channel, ZQDynamicByteBufferWriter* writer);

    /// Cuts the packets taken on by earlier calls, then takes on those pushed since.
    void brokenHandle();
    void update(float /*dt*/) { brokenHandle(); }
    bool hasWork() const { return !incoming_.empty() || !working_.empty(); }

    /// Forgets every packet that is not fully cut.
    void clear();
    void end() { active_ = false; }
    bool isActive() const { return active_; }

private:
    ZQPPtr<Delegate> delegate_;
    bool active_ = true;
    std::list<ZQPtr<BKSendUnit>> incoming_;
    std::list<ZQPtr<BKSendUnit>> working_;
    BrokenUIDCreate ids_;
};

}  // namespace zqLib
