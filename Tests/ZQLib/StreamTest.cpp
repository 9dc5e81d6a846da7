/*
 * Checks the byte buffer, the writer that gathers items for it, and the file streams. The buffer
 * tests cover layout, overruns and compacting. The writer tests read their data back through the
 * buffer or compare it byte by byte. The stream tests write and read real files in temporary
 * folders, or read bytes given directly. In the buffer and the input stream alike, an overrun sets
 * a failed state that later good reads do not clear.
 */
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/Stream/WireHelpers.h"
#include "ZQLib/Stream/ZQDataOutputStream.h"

#include <functional>

namespace zqLib {
namespace {

using ByteBuffer = LibraryTest;
using Writer = LibraryTest;
using DataStream = LibraryTest;

ZQByteBuffer* bufferOf(const Bytes& bytes) {
    return ZQByteBuffer::copyOf(bytes);
}

TEST_F(ByteBuffer, ValuesAreBigEndian) {
    ZQByteBuffer buffer(32);
    buffer.putInt(258)->putShort(-2)->putFloat(1)->putLong(1)->put(2);
    StringToByteBuffer(std::string("a\0c", 3), &buffer);
    EXPECT_EQ(toVector(buffer.flip()->bytes()),
              (Bytes{0, 0, 1, 2, 0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0,   0, 0,
                     0, 0, 0, 0, 1,    2,    0,    0,    0, 3, 'a', 0, 'c'}));
    // The flip sets the limit to the 26 bytes written, but remaining() still gives the full 32.
    // Use unread() for what is left to read.
    EXPECT_EQ(buffer.remaining(), 32);

    // A read at a given index does not move the position, so the next getInt() still starts at 0.
    EXPECT_EQ(buffer.getShort(4), -2);
    EXPECT_EQ(buffer.getInt(), 258);
    EXPECT_EQ(buffer.getShort(), -2);
    EXPECT_EQ(buffer.getFloat(), 1);
    EXPECT_EQ(buffer.getLong(), 1);
    // The byte is 2, which getBool() does not take as true. ZQDataInputStream::readBoolean() does.
    EXPECT_FALSE(buffer.getBool());
    // The text ends at its zero byte, but all three stored bytes are consumed, so nothing stays
    // unread.
    EXPECT_EQ(buffer.getString(), "a");
    EXPECT_EQ(buffer.unread(), 0);
    EXPECT_FALSE(buffer.failed());
}

TEST_F(ByteBuffer, WhatDoesNotFitFailsForGood) {
    // The buffer holds six bytes, and several cases ask for exactly seven: putInt(3, 1) would end
    // at 3 + 4, and "abc" needs 4 for its count and 3 for its text. The index INT32_MAX must not
    // slip through by overflowing when the size is added.
    const std::function<void(ZQByteBuffer*)> overruns[] = {
        [](auto* buffer) { EXPECT_EQ(buffer->getLong(), 0); },
        [](auto* buffer) { EXPECT_EQ(buffer->getString(), ""); },
        [](auto* buffer) { EXPECT_FALSE(ByteArrayByByteBuffer(buffer)); },
        [](auto* buffer) { EXPECT_FALSE(LongArrayByByteBuffer(buffer)); },
        [](auto* buffer) { buffer->get(ZQPtrArray<unsigned char>::allocate(7)); },
        [](auto* buffer) { buffer->getInt(-1); },
        [](auto* buffer) { buffer->getShort(INT32_MAX); },
        [](auto* buffer) { buffer->putLong(1); },
        [](auto* buffer) { buffer->putInt(3, 1); },
        [](auto* buffer) { StringToByteBuffer("abc", buffer); },
        [](auto* buffer) { buffer->position(7); },
    };
    // Read as a count, the first four bytes give INT32_MAX, far more than the two bytes behind
    // them. Multiplied by the size of an element it would overflow an int.
    const Bytes content = {0x7F, 0xFF, 0xFF, 0xFF, 1, 2};
    for (const auto& overrun : overruns) {
        // Names the failing case by its index in the list.
        SCOPED_TRACE(&overrun - overruns);
        ZQByteBuffer* buffer = bufferOf(content);
        overrun(buffer);
        // A good read after the overrun must not clear the failure, and the content must be
        // untouched. A text that does not fit may not leave even its count behind.
        buffer->rewind()->get();
        EXPECT_TRUE(buffer->failed());
        EXPECT_EQ(toVector(buffer->bytes()), content);
    }
    EXPECT_TRUE(logged("out of index !!!"));
    takeError("out of index !!!");
}

TEST_F(ByteBuffer, EachBulkReadPastTheLimitIsAFailedAssertion) {
    ZQByteBuffer* buffer = bufferOf({1, 2, 3, 4, 5});
    buffer->get();
    Bytes out = {9, 9, 9, 9};
    // The second attempt shows that the error is raised each time and not just for the first
    // failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        buffer->get(out.data(), 5);
        EXPECT_TRUE(takeError("Assert failed: out of index !!!") &&
                    logged("ZQByteBuffer.cpp function:get line:"))
            << "attempt " << attempt;
    }
    EXPECT_EQ(out, (Bytes{9, 9, 9, 9}));
    // The refused read took nothing, so the four bytes left can still be read although failed()
    // stays true.
    EXPECT_EQ(buffer->position(), 1);
    EXPECT_TRUE(buffer->failed());

    buffer->get(out.data(), 4);
    EXPECT_EQ(out, (Bytes{2, 3, 4, 5}));
    EXPECT_FALSE(takeError("out of index"));
}

TEST_F(ByteBuffer, CountsOfZeroOrLessMeanNothingThere) {
    // Three counts and no data: each reader consumes only its own four bytes, which is why nothing
    // is unread at the end.
    ZQByteBuffer* buffer = ZQByteBuffer::allocate(12)->putInt(-5)->putInt(0)->putInt(-1)->flip();
    EXPECT_EQ(buffer->getString(), "");
    EXPECT_FALSE(IntArrayByByteBuffer(buffer));
    EXPECT_FALSE(FloatArrayByByteBuffer(buffer));
    EXPECT_EQ(buffer->unread(), 0);
    EXPECT_FALSE(buffer->failed());
}

TEST_F(ByteBuffer, CompactMakesRoomBehindTheUnreadBytes) {
    // The text holds 1, 2, 3, 4 and 511, of which only the low byte 255 is kept. compact() moves
    // 3, 4 and 255 to the front and sets the position behind them, so the 9 follows as the fourth
    // byte.
    ZQByteBuffer* buffer = ZQByteBuffer::stringConvertToZQByteBuf("1+2+3+4+511+", 12);
    buffer->position(2)->compact()->put(9);
    EXPECT_EQ(buffer->limit(), 6);
    EXPECT_EQ(buffer->flip()->bufConvertToString(), "3+4+255+9");
}

TEST_F(Writer, ArraysComeBackAsTheyWent) {
    ZQDynamicByteBufferWriter writer;
    ShortArrayToByteBuffer(ZQPtrArray<short>::copyOf({-1, 2}), &writer);
    // A null array is written as an empty one and comes back as null, so the two cannot be told
    // apart afterwards.
    IntArrayToByteBuffer(nullptr, &writer);
    LongArrayToByteBuffer(ZQPtrArray<long long>::copyOf({1LL << 40}), &writer);
    writer.putBytes(ZQPtrArray<unsigned char>::copyOf({7}));

    ZQByteBuffer* buffer = writer.getByteBuffer();
    EXPECT_EQ(toVector(ShortArrayByByteBuffer(buffer)), (std::vector<short>{-1, 2}));
    EXPECT_FALSE(IntArrayByByteBuffer(buffer));
    EXPECT_EQ(toVector(LongArrayByByteBuffer(buffer)), std::vector{1LL << 40});
    EXPECT_EQ(toVector(ByteArrayByByteBuffer(buffer)), Bytes{7});
    EXPECT_EQ(buffer->unread(), 0);
}

TEST_F(Writer, ItemsCanBeInsertedAndReplaced) {
    ZQDynamicByteBufferWriter writer;
    EXPECT_EQ(writer.getByteBuffer(), nullptr);
    writer.putBoolean(true);
    writer.putString("ab");
    // The first argument is the place among the items, not among the bytes. Place 0 puts the
    // number in front, and -1 in the next line appends.
    writer.putInt(0, 0);
    writer.putShort(-1, 5);
    // Replaces the 0 just inserted: 70000 is 0x11170, hence the bytes 0, 1, 0x11, 0x70. The call
    // after it leaves no trace in the result.
    writer.setInt(0, 70000);
    writer.setInt(4, 1);
    EXPECT_EQ(toVector(writer.getByteBuffer()->bytes()),
              (Bytes{0, 1, 0x11, 0x70, 1, 0, 0, 0, 2, 'a', 'b', 0, 5}));
}

TEST_F(Writer, PiecesSplitTextsButNeverNumbersOrCounts) {
    ZQDynamicByteBufferWriter writer;
    writer.putString("0123456789");
    writer.putInt(1);
    writer.put(2);
    writer.putString("");

    std::vector<int> sizes;
    Bytes joined;
    for (bool done = false; !done;) {
        ZQByteBuffer piece(8);
        done = writer.setBytesListToByteBuffer(&piece);
        sizes.push_back(piece.position());
        std::ranges::copy(piece.flip()->bytes(), std::back_inserter(joined));
    }
    // The first piece takes the count and four characters, the second the other six. Its two free
    // bytes are too few for the int, which opens the third piece together with the single byte.
    // The count of the empty text does not fit into the three bytes left there and makes the
    // fourth.
    EXPECT_EQ(sizes, (std::vector{8, 6, 5, 4}));
    // Cutting into pieces does not use up the items, so the writer can still give the whole.
    EXPECT_EQ(joined, toVector(writer.getByteBuffer()->bytes()));
}

TEST_F(DataStream, ReadsWhatWasWrittenInEitherByteOrder) {
    using CodeType = ZQDataInputStream::CodeType;
    const support::TemporaryFolder folder;
    for (const CodeType order : {CodeType::Native, CodeType::BigEndian}) {
        ZQDataOutputStream out;
        out.setCodeType(order);
        ASSERT_TRUE(out.openFile(folder.path("data")));
        out.writeShort(5);
        out.writeInt(-7);
        out.writeFloat(1.5F);
        out.writeByte(2);
        // The longest text that a signed 16-bit length can describe.
        out.writeUTF(std::string(32767, 'x'));
        ASSERT_TRUE(out.closeFile());

        ZQDataInputStream in;
        in.setCodeType(order);
        ASSERT_TRUE(in.openFile(folder.path("data")));
        EXPECT_EQ(in.readShort(), 5);
        EXPECT_EQ(in.readInt(), -7);
        // With true the float is only looked at, and the next call reads it again.
        EXPECT_EQ(in.readFloat(true), 1.5F);
        EXPECT_EQ(in.readFloat(), 1.5F);
        EXPECT_TRUE(in.readBoolean());
        EXPECT_EQ(in.readUTF().size(), 32767U);
        EXPECT_FALSE(in.failed());
    }
    // The big-endian pass came last and overwrote the file, so 5 and -7 stand here with their high
    // bytes first. The explicit size of 6 is needed because the literal begins with a zero byte.
    EXPECT_TRUE(folder.read("data").starts_with(std::string("\0\5\xff\xff\xff\xf9", 6)));
}

TEST_F(DataStream, RefusesATextThatItsLengthCannotDescribe) {
    const support::TemporaryFolder folder;
    ZQDataOutputStream out;
    out.openFile(folder.path("data"));
    out.writeUTF(std::string(32768, 'x'));
    // The failure shows when the file is closed, and then nothing is written at all.
    EXPECT_FALSE(out.closeFile());
    EXPECT_EQ(folder.read("data"), "");
    EXPECT_TRUE(takeError("too long"));
}

TEST_F(DataStream, NeverReadsPastTheEnd) {
    ZQDataInputStream in;
    // Holds a text of length -1, a text of length 3 with a zero byte inside, and a length of 32767
    // with a single byte behind it.
    in.openBytes({0xFF, 0xFF, 0, 3, 'a', 0, 'b', 0x7F, 0xFF, 1});
    EXPECT_EQ(in.readUTF(), "");
    EXPECT_EQ(in.readUTF(), "a");
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.readUTF(), "");
    EXPECT_EQ(in.readInt(), 0);
    // The two refused reads left the last byte in place, so it can still be read.
    EXPECT_EQ(in.readByte(), 1);
    EXPECT_TRUE(in.failed());

    in.reset();
    in.skip(2, SEEK_SET);
    // From position 2 there are 8 bytes left, just enough for 2 items of 4. reset() has also
    // cleared the earlier failure.
    EXPECT_EQ(in.checkCount(2, 4), 2);
    EXPECT_FALSE(in.failed());
    in.skip(20, SEEK_CUR);
    EXPECT_TRUE(takeError("over the file lenght !!!"));
    // A skip past the end is refused as a whole and does not stop at the end.
    EXPECT_EQ(in.getPosition(), 2);
    EXPECT_TRUE(in.failed());
}

TEST_F(DataStream, ADownloadedFileShadowsThePackagedOne) {
    const support::TemporaryPackage package;
    const support::TemporaryWritableDirectory writable;
    package.write("both", "p");
    package.write("packaged", "p");
    writable.write("both", "w");

    ZQDataInputStream in;
    ASSERT_TRUE(in.openFile("both", true));
    EXPECT_EQ(in.readChar(), 'w');
    ASSERT_TRUE(in.openFile("packaged", true));
    EXPECT_EQ(in.readChar(), 'p');
    EXPECT_FALSE(in.openFile("nowhere", true));
    // The failed open also lets go of the file opened before it.
    EXPECT_EQ(in.fileLength(), 0);
    EXPECT_TRUE(takeError("nowhere"));

    // A name is looked up as opening would look it up: among the search paths, then in the package.
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {"both", true},     {"packaged", true}, {writable.path() + "both", true},
        {"nowhere", false}, {"", false},        {package.path(), false},
    };
    for (const auto& [path, exists] : cases)
        EXPECT_EQ(ZQDataInputStream::isFileExist(path), exists) << path;
}

TEST_F(DataStream, ScramblingLeavesTheMiddlePairInOrder) {
    // Four bytes fully reversed would be 4, 3, 2, 1. Here the ends change places and 2, 3 stay as
    // they are, while an odd number of bytes is reversed completely.
    const std::pair<Bytes, Bytes> cases[] = {{{}, {}}, {{1, 2, 3}, {3, 2, 1}}, {{1, 2, 3, 4}, {4, 2, 3, 1}}};
    for (const auto& [stored, read] : cases) {
        ZQDataInputStream in(ZQDataInputStream::DecodeType::Scrambled);
        in.openBytes(stored);
        EXPECT_EQ(Bytes(in.getDataBytes(), in.getDataBytes() + in.fileLength()), read);
    }
}

}  // namespace
}  // namespace zqLib
