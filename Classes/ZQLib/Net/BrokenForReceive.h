#pragma once

#include "ZQLib/Net/BrokenPacket.h"
#include "ZQLib/ZQSortList.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zqLib {

/// Orders the pieces of a packet by their numbers.
class BrokenDataCompare : public ZQCompareBase<PacketClass::BrokenPacket*> {
public:
    using Piece = PacketClass::BrokenPacket;

    bool check_Less(Piece* a, Piece* b) const override { return a->brokenIndex < b->brokenIndex; }
    bool check_Equal(Piece* a, Piece* b) const override { return a->brokenIndex == b->brokenIndex; }
};

/// One packet whose pieces are being collected.
class BKReceiveUnit : public engine::Object {
public:
    explicit BKReceiveUnit(ZQSocketChannel* channel);

    /// Refuses a piece that cannot belong here: a repeated or impossible number, another total size, or
    /// more bytes than are missing.
    bool push(PacketClass::BrokenPacket* piece);
    /// True when all the bytes are there, in pieces numbered from 1 without a gap.
    bool bReceiveOK() const;
    /// Joins a limited number of pieces, and gives the packet once it is whole; until then null.
    PacketClass::PacketUnit* getPacketUnit();

private:
    ZQPtr<ZQSocketChannel> channel_;
    int receivedBytes_ = 0;
    int expectedBytes_ = -1;
    ZQSortList<ZQPtr<PacketClass::BrokenPacket>, BrokenDataCompare> pieces_;
    ZQPtr<ZQByteBuffer> packet_;
    int piecesCopied_ = 0;
};

/// Joins received pieces into packets, a limited number in each call of `brokenHandle`.
///
/// It needs neither a scheduler nor a channel. To get every whole packet at once, call `brokenHandle`
/// while `hasWork()`. Pieces that contradict their packet are logged and dropped.
class BrokenForReceive : public engine::Object {
public:
    class Delegate : public ZQProtocol {
    public:
        virtual void receivePacketWhenCombineOK(PacketClass::PacketUnit* packet) = 0;
    };

    /// With more unfinished packets than this, the one that began first is given up.
    static constexpr int kMaxOpenGroups = 32;

    explicit BrokenForReceive(Delegate* delegate) : delegate_(delegate) {}

    /// Takes one whole piece.
    void push(ZQSocketChannel* channel, ZQByteBuffer* piece);
    /// Takes every whole piece among the stream's unread bytes and leaves an unfinished tail unread.
    /// False at an impossible piece size, after which the stream cannot be followed any further.
    [[nodiscard]] bool pushWholePieces(ZQSocketChannel* channel, ZQByteBuffer* stream);

    /// Hands on the packets that earlier calls found whole, then sorts the pieces pushed since.
    void brokenHandle();
    void update(float /*dt*/) { combineHandle(); }
    /// Whether further calls of `brokenHandle` would get anywhere without new pieces.
    bool hasWork() const;

    void clear();
    void end() { active_ = false; }
    bool isActive() const { return active_; }

private:
    struct Group {
        ZQPtr<BKReceiveUnit> unit;
        std::uint64_t serial;
    };

    void combineHandle();
    void noneCombineHandle();
    void checkPutList();
    bool addSingle(ZQSocketChannel* channel, PacketClass::BrokenPacket* piece);
    bool addToGroup(ZQSocketChannel* channel, PacketClass::BrokenPacket* piece);

    ZQPPtr<Delegate> delegate_;
    bool active_ = true;
    std::vector<ZQPtr<PacketClass::PacketUnit>> incoming_;
    std::map<int, Group> openGroups_;
    std::multimap<int, ZQPtr<BKReceiveUnit>> wholeGroups_;
    std::vector<ZQPtr<BKReceiveUnit>> singles_;
    std::uint64_t groupsOpened_ = 0;
};

}  // namespace zqLib
