/*
 * Pins the wire format of packets and of the pieces they are cut into, then tries to upset the
 * joining. A Cutter runs the sender until it has no work, and a Joiner passes bytes to the
 * receiver and collects the packets. A group number ties the pieces of one packet together; group
 * 0 marks a packet that fits in one piece.
 */
#include "Tests/ZQLib/Packets.h"
#include "ZQLib/Net/NetworkOption.h"

namespace zqLib {
namespace {

using Packet = LibraryTest;
using PacketPieces = LibraryTest;
using PacketClass::AuthenticationPacket;

// A full piece is 2048 bytes, of which 18 are its header.
constexpr int kPayload = 2030;

Note noteOfSize(int bytes) {
    // The 30-byte header and the four-byte length of the text. The wanted size must be at least
    // 34, or the subtraction goes negative.
    constexpr int kEmptyNoteSize = 34;
    return Note(patternOf(bytes - kEmptyNoteSize));
}

int groupOf(const Bytes& piece) {
    // The group follows three four-byte fields, hence offset 12.
    return ZQByteBuffer::copyOf(piece)->getInt(12);
}

TEST_F(Packet, AnEmptyRequestIsThirtyBytesInOnePiece) {
    struct Empty : Note {
        void writeDataToDynamicByteBuffer(ZQDynamicByteBufferWriter*) override {}
    };
    // The size 48 at the front is the 18-byte piece header plus the 30-byte packet.
    const Bytes piece = {
        0,    0,    0,    48,   0, 0, 0xF0, 4, 0, 0, 0, 30, 0, 0, 0, 0, 0, 1,  // the piece's header
        0,    0,    0,    30,   0, 0, 0,    2, 0,                        // size, type, no authentication
        0,    0,    0,    0,    0, 0, 0,    0, 0, 0, 0, 0,  0, 0, 0, 0,  // user, token, account, password
        0xFF, 0xFF, 0xFF, 0xFF, 1};
    EXPECT_EQ(Cutter().cut(Empty()), std::vector<Bytes>{piece});
}

TEST_F(Packet, BothWaysOfWritingAHeaderGiveTheWireLayout) {
    Note note;
    note.needAuthenticate = true;
    note.userUID = 5;
    note.userToken = 6;
    note.account = "a";
    note.password = "pw";
    note.requestID = 7;
    note.haveResponse = false;
    // The size field is still 0 here: writing the header alone does not fill it in.
    const Bytes header = {0, 0, 0, 0, 0,   0, 0, 2, 1, 0,   0,   0, 5, 0, 0, 0, 6,
                          0, 0, 0, 1, 'a', 0, 0, 0, 2, 'p', 'w', 0, 0, 0, 7, 0};

    ZQByteBuffer buffer(64);
    note.writeHeaderToByteBuffer(&buffer);
    EXPECT_EQ(toVector(buffer.flip()->bytes()), header);
    ZQDynamicByteBufferWriter writer;
    note.writeHeaderToDynamicByteBuffer(&writer);
    EXPECT_EQ(toVector(writer.getByteBuffer()->bytes()), header);
}

TEST_F(Packet, NoTruncationReadsAsASuccess) {
    AuthenticationPacket sent;
    sent.result = AuthenticationPacket::Result::AccountError;
    sent.secondText = "why";
    const auto whole = sent.writeToBufForSend()->getByteBuffer()->bytes();

    AuthenticationPacket read;
    // The same object reads each prefix, and only the last round passes the whole packet, which
    // leaves its text in place for the check below.
    for (std::size_t size = 0; size <= whole.size(); ++size)
        EXPECT_EQ(read.readFromBufByReceive(ZQByteBuffer::copyOf(whole.first(size))), size == whole.size())
            << size;
    EXPECT_EQ(read.secondText.str(), "why");
    // The type lies in bytes 4 to 7, so seven bytes cut it short and the answer is 0.
    EXPECT_EQ(PacketClass::getPacketTypeByByteBuffer(ZQByteBuffer::copyOf(whole.first(7))), 0);
}

TEST_F(PacketPieces, SplitOnlyAboveOnePiecesPayload) {
    const struct {
        int bytes;
        std::size_t pieces;
        int group;
    } cases[] = {{2030, 1, 0}, {2031, 2, 2}, {4061, 3, 3}};
    // 4061 is two payloads of 2030 and one byte more, hence three pieces. The Cutter is shared by
    // the cases, so the group goes on from 2 to 3.
    Cutter cutter;
    for (const auto& [bytes, count, group] : cases) {
        const auto pieces = cutter.cut(noteOfSize(bytes));
        EXPECT_EQ(pieces.size(), count) << bytes;
        EXPECT_EQ(pieces.front().size(), 2048U) << bytes;
        EXPECT_EQ(groupOf(pieces.back()), group) << bytes;
    }

    // Numbers wrap round to 1, as 0 is kept for packets in one piece.
    BrokenUIDCreate ids(INT32_MAX - 1);
    EXPECT_EQ(ids.getUID(), INT32_MAX - 1);
    EXPECT_EQ(ids.getUID(), 1);
}

TEST_F(PacketPieces, ALargePacketIsCutAndJoinedAHundredAtATime) {
    Cutter cutter;
    std::vector<std::size_t> cutSoFar;
    cutter.sender.push(nullptr, noteOfSize(250 * kPayload).writeToBufForSend());
    while (cutter.sender.hasWork()) {
        cutter.sender.brokenHandle();
        cutSoFar.push_back(cutter.pieces.size());
    }
    // The first poll cuts nothing; the next ones add 100, 100 and the remaining 50.
    EXPECT_EQ(cutSoFar, (std::vector<std::size_t>{0, 100, 200, 250}));

    Joiner joiner;
    for (const Bytes& piece : cutter.pieces)
        joiner.receiver.push(nullptr, ZQByteBuffer::copyOf(piece));
    int polls = 0;
    for (; joiner.receiver.hasWork(); ++polls)
        joiner.receiver.brokenHandle();
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(joiner.packets.size(), 1U);
}

TEST_F(PacketPieces, InterleavedAndReorderedGroupsRejoinByteByByte) {
    Cutter cutter;
    const auto a = cutter.cut(Note(patternOf(5000)));
    const auto b = cutter.cut(Note(patternOf(3000)));
    const auto c = cutter.cut(Note("small"));

    Joiner joiner;
    // a has three pieces and b two. a[1] comes twice, and the repeat must not spoil its group.
    // Packets appear as they complete: c at once, b with b[0], then a with a[0].
    for (const Bytes& piece : {a[1], b[1], a[2], c[0], a[1], b[0], a[0]}) {
        for (const unsigned char byte : piece)
            ASSERT_TRUE(joiner.feed({byte}));
    }
    Texts texts;
    for (const Bytes& packet : joiner.packets)
        texts.push_back(readNote(packet).text);
    EXPECT_EQ(texts, (Texts{"small", patternOf(3000), patternOf(5000)}));
}

TEST_F(PacketPieces, ContradictoryPiecesDeliverNothing) {
    const Bytes four = {1, 2, 3, 4};
    // The pieces are well framed, so feed returns true and only the joining refuses them. In "a
    // gap" all 8 bytes arrive but number 2 is missing; in "too many bytes" two pieces of 4 exceed
    // the total of 7.
    const struct {
        const char* name;
        std::vector<Bytes> pieces;
    } cases[] = {
        {"a duplicate", {rawPiece(8, 1, 1, four), rawPiece(8, 1, 1, four)}},
        {"a gap", {rawPiece(8, 1, 1, four), rawPiece(8, 1, 3, four)}},
        {"number 0", {rawPiece(8, 1, 0, four), rawPiece(8, 1, 2, four)}},
        {"a negative number", {rawPiece(8, 1, -1, four), rawPiece(8, 1, 2, four)}},
        {"two totals", {rawPiece(8, 1, 1, four), rawPiece(9, 1, 2, four)}},
        {"too many bytes", {rawPiece(7, 1, 1, four), rawPiece(7, 1, 2, four)}},
        {"a huge total", {rawPiece(INT32_MAX, 1, 1, four), rawPiece(INT32_MAX, 0, 1, four)}},
        {"a negative total", {rawPiece(INT32_MIN, 1, 1, four), rawPiece(-1, 0, 1, {})}},
        {"a short single", {rawPiece(8, 0, 1, four)}},
        {"an empty single", {rawPiece(0, 0, 1, {})}},
    };
    for (const auto& [name, pieces] : cases) {
        Joiner joiner;
        for (const Bytes& piece : pieces)
            EXPECT_TRUE(joiner.feed(piece)) << name;
        EXPECT_TRUE(joiner.packets.empty()) << name;
    }
}

TEST_F(PacketPieces, TheOldestUnfinishedGroupMakesRoom) {
    constexpr int kOldest = BrokenForReceive::kMaxOpenGroups + 1;
    Joiner joiner;
    // Groups open in falling order, so the oldest has the highest number and age cannot be
    // mistaken for the number. The last one opened pushes out kOldest, whose second piece then
    // finds no partner.
    for (int group = kOldest; group >= 1; --group)
        joiner.feed(rawPiece(2, group, 1, {1}));
    joiner.feed(rawPiece(2, kOldest - 1, 2, {2}));
    joiner.feed(rawPiece(2, kOldest, 2, {3}));
    EXPECT_EQ(joiner.packets, (std::vector<Bytes>{{1, 2}}));
}

TEST_F(PacketPieces, APacketAboveTheLimitIsNotSent) {
    EXPECT_TRUE(Cutter().cut(noteOfSize(networkOption::WritePacketMaxSize + 1)).empty());
    EXPECT_TRUE(takeError("too large"));
}

}  // namespace
}  // namespace zqLib
