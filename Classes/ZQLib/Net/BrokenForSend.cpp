/*
 * Cuts serialised packets into numbered pieces. push queues a packet under a fresh group id, and
 * brokenHandle cuts what is in working_ before it takes over incoming_, so a packet's first piece
 * comes one call later. Each packet has its own allowance of pieces per call, so a long one does
 * not hold up the others.
 */
#include "ZQLib/Net/BrokenForSend.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Net/NetworkOption.h"
#include "ZQLib/Net/ZQSocketChannel.h"

#include <limits>

namespace zqLib {

using PacketClass::BrokenPacket;
using PacketClass::PacketUnit;

int BrokenUIDCreate::getUID() {
    // Restarts at 1 and not 0, because the receiver takes an id below 1 for a single piece.
    if (next_ == std::numeric_limits<int>::max()) next_ = 1;
    return next_++;
}

BKSendUnit::BKSendUnit(ZQSocketChannel* channel, ZQDynamicByteBufferWriter* writer, int id)
    : id_(id), writer_(writer), channel_(channel) {}

void BKSendUnit::init() {
    pieceCount_ = 0;
    finished_ = false;
}

BrokenPacket* BKSendUnit::createBrokenPacket() {
    // With the 18-byte header, a packet of 2030 bytes still fits one piece and gets id 0; one of
    // 2031 needs its group id.
    const bool single = writer_->size() + BrokenPacket::kHeaderSize <= networkOption::SendPacketSize;
    return BrokenPacket::create(writer_->size(), single ? 0 : id_, ++pieceCount_);
}

PacketUnit* BKSendUnit::getPacketUnit() {
    BrokenPacket* piece = createBrokenPacket();
    piece->writeBrokenInfoToByteBuffer();
    // The payload goes behind the header written just before, and getByteBufferByFixedSize must
    // come last, since it ends the writing.
    finished_ = writer_->setBytesListToByteBuffer(piece->getByteBuffer());
    piece->setSocket(channel_);
    return PacketUnit::create(channel_, piece->getByteBufferByFixedSize());
}

bool BrokenForSend::push(ZQSocketChannel* channel, ZQDynamicByteBufferWriter* writer) {
    if (writer->size() > networkOption::WritePacketMaxSize) {
        engine::logError("a packet of %d bytes is too large to send !!!", writer->size());
        return false;
    }
    incoming_.emplace_back(NEW<BKSendUnit>(channel, writer, ids_.getUID()));
    return true;
}

void BrokenForSend::brokenHandle() {
    for (const auto& unit : working_) {
        for (int cut = 0; cut < networkOption::spliteOutMaxForOnce && !unit->bSetDataToBufOK(); ++cut)
            delegate_->sendPacketWhenBrokenOK(unit->getPacketUnit());
    }
    working_.remove_if([](const auto& unit) { return unit->bSetDataToBufOK(); });
    working_.splice(working_.end(), incoming_);
}

void BrokenForSend::clear() {
    incoming_.clear();
    working_.clear();
}

}  // namespace zqLib
