/*
 * Joins received pieces back into packets. Pieces wait in incoming_ until brokenHandle sorts them:
 * one with an id below 1 must be a packet by itself and goes to singles_, while the rest gather by
 * id in openGroups_ and move to wholeGroups_ once complete. brokenHandle delivers before it sorts,
 * so a packet reaches the delegate at the earliest in the call after the one that sorted its last
 * piece.
 */
#include "ZQLib/Net/BrokenForReceive.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Net/NetworkOption.h"
#include "ZQLib/Net/ZQSocketChannel.h"

namespace zqLib {

using PacketClass::BrokenPacket;
using PacketClass::PacketUnit;

BKReceiveUnit::BKReceiveUnit(ZQSocketChannel* channel) : channel_(channel) {}

bool BKReceiveUnit::push(BrokenPacket* piece) {
    // The first piece fixes the total that later ones must repeat. Members change only after all
    // the checks, so a refused piece leaves the unit as it was.
    const int total = pieces_.empty() ? piece->totalSize : expectedBytes_;
    const bool sizeFits = piece->totalSize == total && total > 0 &&
                          total <= networkOption::readPacketMaxSize && piece->isVaild() &&
                          piece->dataSize() <= total - receivedBytes_;
    // Every piece carries at least one byte, which bounds how many can come before this one.
    if (!sizeFits || piece->brokenIndex < 1 || piece->brokenIndex - 1 > total - piece->dataSize() ||
        pieces_.contains(piece))
        return false;

    expectedBytes_ = total;
    receivedBytes_ += piece->dataSize();
    pieces_.insert(piece);
    return true;
}

bool BKReceiveUnit::bReceiveOK() const {
    // The pieces are sorted, distinct and numbered from 1, so the last number equals the count
    // only without a gap: 1, 2, 4 gives 4 against 3. An empty unit already fails on the bytes, 0
    // against -1, before the list is indexed.
    return receivedBytes_ == expectedBytes_ && pieces_[pieces_.size() - 1]->brokenIndex == pieces_.size();
}

PacketUnit* BKReceiveUnit::getPacketUnit() {
    if (!bReceiveOK()) return nullptr;
    // Allocated once and filled over several calls, with piecesCopied_ marking where to go on. Of
    // 250 pieces, three calls copy 100, 100 and 50, and the third returns the packet.
    if (!packet_) packet_ = ZQByteBuffer::allocate(receivedBytes_);

    const int end = std::min(piecesCopied_ + networkOption::combineDataMaxForOnce, pieces_.size());
    for (; piecesCopied_ < end; ++piecesCopied_)
        packet_->putBytes(pieces_[piecesCopied_]->getByteBuffer()->unreadBytes());
    return piecesCopied_ == pieces_.size() ? PacketUnit::create(channel_, packet_->rewind()) : nullptr;
}

void BrokenForReceive::push(ZQSocketChannel* channel, ZQByteBuffer* piece) {
    incoming_.emplace_back(PacketUnit::create(channel, piece));
}

bool BrokenForReceive::pushWholePieces(ZQSocketChannel* channel, ZQByteBuffer* stream) {
    while (std::cmp_greater_equal(stream->unread(), sizeof(int))) {
        // Peeks at the size without consuming it, so a piece that is still arriving stays unread
        // from its first byte.
        const int size = stream->getInt(stream->position());
        // The lower bound also keeps the loop moving: a size of 0 would leave the position
        // unchanged for ever.
        if (size < BrokenPacket::kHeaderSize || size > networkOption::SendPacketSize) {
            engine::logWarning("illegal piece size %d !!!", size);
            return false;
        }
        if (stream->unread() < size) break;
        push(channel, ZQByteBuffer::copyOf(stream->unreadBytes().first(size)));
        stream->position(stream->position() + size);
    }
    return true;
}

void BrokenForReceive::brokenHandle() {
    combineHandle();
    noneCombineHandle();
    checkPutList();
}

bool BrokenForReceive::hasWork() const {
    return !incoming_.empty() || !singles_.empty() || !wholeGroups_.empty();
}

void BrokenForReceive::clear() {
    incoming_.clear();
    openGroups_.clear();
    wholeGroups_.clear();
    singles_.clear();
}

void BrokenForReceive::combineHandle() {
    // The delegate may clear this receiver, so it hears of the packets only after the walk.
    std::vector<ZQPtr<PacketUnit>> packets;
    for (auto group = wholeGroups_.begin(); group != wholeGroups_.end();) {
        if (PacketUnit* packet = group->second->getPacketUnit()) {
            packets.emplace_back(packet);
            group = wholeGroups_.erase(group);
        } else {
            ++group;
        }
    }
    for (const auto& packet : packets)
        delegate_->receivePacketWhenCombineOK(packet);
}

void BrokenForReceive::noneCombineHandle() {
    // The list is emptied before the walk, so a delegate that calls clear does not disturb it. A
    // single has just one piece, so getPacketUnit gives its packet at once.
    for (const auto& unit : std::exchange(singles_, {}))
        delegate_->receivePacketWhenCombineOK(unit->getPacketUnit());
}

void BrokenForReceive::checkPutList() {
    for (const auto& raw : std::exchange(incoming_, {})) {
        BrokenPacket* piece = BrokenPacket::create();
        piece->readBrokenInfoByByteBuffer(raw->bytes);
        // Checked after the header is read, so a piece too short for its header is dropped before
        // its fields choose a route.
        const bool taken = !raw->bytes->failed() && (piece->brokenUID < 1 ? addSingle(raw->channel, piece)
                                                                          : addToGroup(raw->channel, piece));
        if (!taken)
            engine::logWarning("piece %d of group %d does not fit its packet !!!", piece->brokenIndex,
                               piece->brokenUID);
    }
}

bool BrokenForReceive::addSingle(ZQSocketChannel* channel, BrokenPacket* piece) {
    auto* unit = NEW<BKReceiveUnit>(channel);
    if (!unit->push(piece) || !unit->bReceiveOK()) return false;
    singles_.emplace_back(unit);
    return true;
}

bool BrokenForReceive::addToGroup(ZQSocketChannel* channel, BrokenPacket* piece) {
    const auto open = openGroups_.find(piece->brokenUID);
    // This pointer keeps the unit alive while it leaves one map for the other. A new unit enters a
    // map only if its first piece is accepted.
    const ZQPtr<BKReceiveUnit> unit =
        open != openGroups_.end() ? open->second.unit.get() : NEW<BKReceiveUnit>(channel);
    if (!unit->push(piece)) return false;

    if (unit->bReceiveOK()) {
        openGroups_.erase(piece->brokenUID);
        // A finished id is free for a new group at once, so two whole packets may wait here under
        // the same id; hence the multimap.
        wholeGroups_.emplace(piece->brokenUID, unit);
    } else if (open == openGroups_.end()) {
        if (openGroups_.size() == kMaxOpenGroups) {
            // The map is ordered by id, which says nothing about age once ids start again at 1, so
            // the serial decides.
            const auto oldest = std::ranges::min_element(
                openGroups_, {}, [](const auto& entry) { return entry.second.serial; });
            engine::logWarning("too many unfinished packets, group %d is given up !!!", oldest->first);
            openGroups_.erase(oldest);
        }
        openGroups_.emplace(piece->brokenUID, Group{unit, groupsOpened_++});
    }
    return true;
}

}  // namespace zqLib
