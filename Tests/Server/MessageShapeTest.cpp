// Every message against an independent description of its body, in both directions.

#include <gtest/gtest.h>

#include <set>

#include "Engine/Base/AutoreleasePool.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/Server/WireBytes.h"

namespace {

// A shape names one field with each letter: b, h, i and l are integers of 1, 2, 4 and 8 bytes, f is a
// float and s a string, all with values that rise along the body. B, H and I are integers of 1, 2 and 4
// bytes whose value is the digit that follows.
using Shape = std::string;

// The list is a two-byte count of 2 and the item twice. Both copies get different values, because
// the values rise along the whole shape.
Shape list16(const Shape& item) {
    return "H2" + item + item;
}
Shape list32(const Shape& item) {
    return "I2" + item + item;
}

// times(3, "i") gives "iii". The recursion ends at 0, so the count must not be negative.
Shape times(int count, const Shape& item) {
    return count == 0 ? "" : item + times(count - 1, item);
}

// Builds a whole packet: size, type, the header that all messages share, and the body. The size is
// a placeholder until the length is known.
Bytes packetOf(int type, const Shape& body) {
    zqLib::ZQDynamicByteBufferWriter writer;
    writer.putInt(0);
    writer.putInt(type);
    const Shape shape = "B1 ii ss i B1 ss b B1" + body;
    int value = 10;
    // The value rises with each turn of the loop, spaces included, while a capital and its digit
    // take one turn together. In "B1 ii" the flag takes turn 10, the space 11, and the two
    // integers get 12 and 13.
    for (auto at = shape.begin(); at != shape.end(); ++at, ++value) {
        switch (*at) {
            case 'b': writer.put(static_cast<unsigned char>(value)); break;
            case 'h': writer.putShort(static_cast<short>(value)); break;
            case 'i': writer.putInt(value); break;
            // A negative number fills the upper four bytes as well, so a field cut to its lower
            // half would not go unnoticed.
            case 'l': writer.putLong(-value); break;
            // Quarters have an exact binary form, so a float comes back unchanged: 13 is written
            // as 3.25.
            case 'f': writer.putFloat(static_cast<float>(value) / 4); break;
            case 's': writer.putString("t" + std::to_string(value)); break;
            case 'B': writer.put(static_cast<unsigned char>(*++at - '0')); break;
            case 'H': writer.putShort(static_cast<short>(*++at - '0')); break;
            case 'I': writer.putInt(*++at - '0'); break;
            // A space merely separates. Any other unknown letter fails the test, which catches a
            // mistyped shape.
            default: EXPECT_EQ(*at, ' ');
        }
    }
    // The size counts the whole packet, including its own four bytes.
    writer.setInt(0, writer.size());
    return bytesOf(writer);
}

// The body leaves the header out, as packetOf() puts that in front.
struct Case {
    int type;
    Shape body;
};

// When a message's layout changes, its shape has to be changed here by hand. A type with optional
// parts or several modes has more than one entry, so that each form is tried.
std::vector<Case> allCases() {
    const Shape intMap = list32("ii");
    const Shape player = "is iiii iii h bsl ii" + intMap + "fff" + list16("i") + "i" + intMap + "bi" +
                         intMap + intMap + "sii" + list16("i");
    // The 8 is the size in bytes of the float and the integer behind it, and has to match them.
    const Shape statistics = "B1 I8 fi";
    const Shape racer = "iis" + statistics + "iii li hhhh" + list16("i") + "bl";
    const Shape friendRow = "is iii hhh bsl";
    const Shape setting = "i lllll s";
    const Shape progress = "iiii l b I1 I0 i l";
    const Shape ranks = list32("iii s l iii B1 bsl");

    std::vector<Case> cases;
    // The first byte of the body tells the direction, 1 for a request and 0 for a reply, so one
    // type can have two different layouts.
    const auto differing = [&](int type, const Shape& request, const Shape& reply) {
        cases.push_back({type, "B1" + request});
        cases.push_back({type, "B0" + reply});
    };
    const auto alike = [&](int type, const Shape& body) { differing(type, body, body); };

    alike(1, "s");
    differing(2, "ssss", "ssss bi");
    alike(3, "ss B0" + player + "i");
    alike(4, "b" + list32(progress));
    alike(5, list32("i"));
    differing(6, "i I0 b", "i" + ranks + "b" + player);
    alike(7, "bi" + list32(racer));
    alike(8, "ii" + list32("i"));
    alike(9, "i" + list32("iiiiii f i l i"));
    alike(10, "iii" + list32("ii"));
    alike(11, "ibi B1" + list32("i") + list32(racer));
    // The sparse form of type 11: an empty first list, then a single racer whose statistics are
    // missing and whose short list has no entries.
    alike(11, "ibi B0 I0 I1 iis B0 iii li hhhh H0 bl");
    alike(12, "B0 bi bi bi i h B1 hh ss B1 s");
    alike(13, "bibi");
    differing(14, "", list16(friendRow));
    // The digit after the direction is the search's mode, which decides what follows. Mode 0 has a
    // second list in its reply, and mode 2 carries the name both ways.
    differing(15, "B0", "B0" + list16(friendRow) + list16("i"));
    differing(15, "B1", "B1" + list16(friendRow));
    differing(15, "B2 s", "B2" + list16(friendRow) + "s");
    alike(16, "ih");
    differing(17, "bl", "bl B1" + friendRow);
    differing(17, "bl", "bl B0");
    differing(18, "if B1B0 i B1" + statistics + "bb", "bii B1 i bb iii B0 B1" + player + "l B1 ff");
    // The counterpart to the entry above: where that one has statistics and a rival, this one has
    // flags of 0 and leaves those parts out.
    differing(18, "if B0B1 i B0 B0 bb", "bii B0 i bb iii B1 B0 B0 ff");
    alike(20, list32("i ibbl ibbl"));
    differing(21, "", list32("i lll ss"));
    differing(22, "", list32("his"));
    differing(23, "", "i B1" + list32("iiii"));
    alike(25, "hiihhi");
    differing(26, "I0 bhb", "I0 b" + list16("hf") + "bhh");
    alike(26, "I1 ff");
    differing(27, "bi", "bi B1" + progress);
    differing(27, "bi", "bi B0");
    differing(28, list16("i"), list16("i") + "ii");
    differing(29, "ih", "i" + list16("ibsl") + "h");
    differing(30, "B0", "B0" + list32("i"));
    alike(30, "B1 i");
    alike(30, "B2");
    alike(31, "B1" + list32("ls bi bii l bsl"));
    alike(31, "B2" + list32("l"));
    alike(32, "ib iiiii i");
    alike(33, "i" + list32("iii"));
    alike(34, "ssss i" + player);
    alike(35, "s iiii");
    differing(36, "i", "ibh");
    differing(37, "", "s");
    // Eleven lists follow one another, each with a count of 1 and one setting.
    differing(38, "", times(11, "I1" + setting) + "fs");
    alike(39, "il");
    differing(40, "I0", "I0" + list32(setting) + "iiiiii B1");
    alike(40, "I1 i");
    alike(40, "I2 i" + list32("s"));
    alike(40, "I3 i");
    // This body starts with an ordinary byte instead of the direction flag that differing() would
    // put in front, so it is added directly.
    cases.push_back({41, "b" + list16("i")});
    differing(42, "h", "h" + list16("hh"));
    return cases;
}

TEST(MessageShapes, CoverTheCatalogue) {
    std::set<int> covered;
    for (const auto& each : allCases())
        covered.insert(each.type);
    // Works both ways: a message without a shape fails just as a shape without a message does.
    // Numbers such as 0, 19 and 24 have no shape, so makeMessage() must return null for them. A
    // new type from 100 upwards would need a higher limit.
    for (int type = -1; type < 100; ++type)
        EXPECT_EQ(makeMessage(type) != nullptr, covered.contains(type)) << type;
}

TEST(MessageShapes, SurviveARoundTripAndTolerateTrailingBytes) {
    for (const auto& [type, body] : allCases()) {
        SCOPED_TRACE(std::to_string(type) + ": " + body);
        const Bytes packet = packetOf(type, body);
        Bytes longer = packet;
        // The extra byte lies beyond the size that the packet states. It must be ignored, so both
        // inputs are expected to encode to the same packet.
        longer.push_back(0xFF);
        for (const Bytes& received : {packet, longer}) {
            const auto message = decodeMessage(received);
            ASSERT_TRUE(message);
            // Encoding would otherwise write the shared store's versions. Pinning keeps the ones
            // that were read, "t22" and "t23", so that the bytes can match.
            message->pinVersions(message->gameVersion, message->dataVersion);
            EXPECT_EQ(encodePacket(*message), packet);
        }
    }
}

TEST(MessageShapes, ASecondSearchReplyAddsToTheFirst) {
    // The packet holds one friend and two gift ids. Read twice into the same message, it gives 2
    // friends and 4 ids, because this type collects its replies.
    const Bytes packet = packetOf(GM_SearchPlayer::kType, "B0 B0 H1 is iii hhh bsl" + list16("i"));
    GM_SearchPlayer reply;
    for (int read = 0; read < 2; ++read)
        ASSERT_TRUE(reply.readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(packet)));
    EXPECT_EQ(reply.friends.size(), 2U);
    EXPECT_EQ(reply.giftSentIDs.size(), 4U);
}

TEST(MessageShapes, OtherwiseASecondReadReplacesTheFirst) {
    for (const auto& [type, body] : allCases()) {
        if (type == GM_SearchPlayer::kType) continue;
        const Bytes packet = packetOf(type, body);
        const auto message = decodeMessage(packet);
        // The message still holds everything from decoding. A list that was not cleared before
        // this second read would make the encoded packet longer than the original.
        ASSERT_TRUE(message->readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(packet)));
        message->pinVersions(message->gameVersion, message->dataVersion);
        EXPECT_EQ(encodePacket(*message), packet) << type << ": " << body;
    }
}

TEST(MessageShapes, EveryTruncationIsRefused) {
    for (const auto& [type, body] : allCases()) {
        // Each case tries as many decodings as its packet has bytes. The pool releases what they
        // leave behind at the end of the case, not at the end of the test.
        const engine::AutoreleasePool pool;
        const Bytes packet = packetOf(type, body);
        // Cuts run from nothing at all to one byte short of the whole. The size field, where it is
        // still present, goes on stating the full length.
        for (std::size_t size = 0; size < packet.size(); ++size)
            ASSERT_FALSE(decodeMessage(std::span(packet).first(size)))
                << type << ": " << body << " cut to " << size;
    }
}

TEST(MessageShapes, OnlyAFewTypesAskForTheFakeServer) {
    const std::set<int> fake = {14, 16, 22, 23, 31, 42};
    // Uses the result of makeMessage() unchecked, so each type in the list must have a message,
    // which CoverTheCatalogue verifies.
    for (const auto& each : allCases())
        EXPECT_EQ(makeMessage(each.type)->isUseFKWhenLinkZQConnect(), fake.contains(each.type)) << each.type;
}

}  // namespace
