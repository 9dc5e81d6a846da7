/*
 * Checks ZQLib's text helpers: number conversion, byte-wise edits, splitting, bracketed lists,
 * clock formats, path joining, nickname rules and MD5 digests. Several tests run a table of cases
 * through one helper and compare the results with literals, so each edge case is pinned on its
 * own. Where a helper should also report a problem, the test asks for the message with takeError.
 */
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/JavaMD5.h"
#include "ZQLib/OtherUtil/BracketText.h"
#include "ZQLib/OtherUtil/ZQCommUtil.h"

#include <array>

namespace zqLib {
namespace {

using Text = LibraryTest;

TEST_F(Text, NumbersConvertBothWays) {
    EXPECT_EQ((ZQString(-7) + "," + 0.1F + "," + 2.0 + "," + (1LL << 40)).str(),
              "-7,0.100000,2.000000,1099511627776");
    // 1e300 has 301 digits before the point; the point and six decimals bring it to 308
    // characters, so the conversion needs room for far more than an ordinary number.
    EXPECT_EQ(ZQString(1e300).length(), 308);
    EXPECT_EQ(ZQString(" 12abc").intValue(), 12);
    EXPECT_EQ(ZQString("abc").intValue(), 0);
    // 300 does not fit a byte and wraps instead of stopping at the limit: 300 - 256 = 44.
    EXPECT_EQ(ZQString("300").byteValue(), 44);
    EXPECT_EQ(CommonFunc::getFloatToStr(1 / 3.0F), "0.333333");
    // This helper keeps six significant digits and may switch to an exponent, while appending to a
    // ZQString gives six decimals.
    EXPECT_EQ(CommonFunc::getFloatToStr(2500000), "2.5e+06");

    ZQCombineString list;
    list.addString("");
    // A character is listed as its number, 65. The empty string before it still counts as an
    // entry, hence the leading comma.
    list.addChar('A');
    list.addFloat(1.5F);
    EXPECT_EQ(list.getCombineString().str(), ",65,1.500000");
}

TEST_F(Text, EditsWorkOnBytes) {
    EXPECT_EQ(ZQString(" \t ab c\xc3\xa9\n").trim().str(), "ab c\xc3\xa9");
    EXPECT_EQ(ZQString("   ").trim().str(), "");
    // Only the first match is replaced, and a search text that does not occur leaves the string as
    // it was.
    EXPECT_EQ(ZQString("x-y-x").findReplace("x", "zz").findReplace("q", "r").str(), "zz-y-x");
    // The second comparison needs unsigned bytes: 0xC3 is 195 and sorts after 'z' (122), but as a
    // signed char it would be negative.
    EXPECT_TRUE(ZQString("ab") < "abc" && "z" < ZQString("\xc3\xa9"));

    ZQString text;
    text.pop();
    text = 12;
    // Appending a text to itself reads the very buffer that grows. "12" becomes "1212", and pop
    // then takes the last character.
    text += text;
    text.pop();
    EXPECT_EQ(text.str(), "121");

    std::string line = "a-b+c";
    CommonFunc::strRemove(line, "+-");
    EXPECT_EQ(line, "abc");
}

TEST_F(Text, TheTwoSplittersDifferAtTheEdges) {
    // Every character of "-+" separates. Both splitters drop empty parts in the middle and at the
    // end, but strSplit keeps a leading one and gives one empty piece for an empty text. It also
    // loses a newline that stands right before a separator.
    const struct {
        const char* text;
        Texts tokens, pieces;
    } cases[] = {
        {"1-2--3-", {"1", "2", "3"}, {"1", "2", "3"}},
        {"-1", {"1"}, {"", "1"}},
        {"a\n+b\n", {"a\n", "b\n"}, {"a", "b\n"}},
        {"--", {}, {""}},
        {"", {}, {""}},
    };
    for (const auto& [text, tokens, pieces] : cases) {
        const auto array = ZQString(text).split("-+");
        EXPECT_EQ(Texts(array.begin(), array.end()), tokens) << text;
        // Without tokens the array compares equal to null, yet the loop over it above must still
        // work.
        EXPECT_EQ(array == nullptr, tokens.empty()) << text;

        // The old entry shows that strSplit replaces what the vector held.
        Texts found = {"old"};
        CommonFunc::strSplit(text, "-+", found);
        EXPECT_EQ(found, pieces) << text;
    }
}

TEST_F(Text, BracketListsKeepNestedListsWhole) {
    EXPECT_EQ(splitOutStrByBracketStr("{1, 2 ,{3,{4}},,{},5}", "{}"),
              (Texts{"1", "2", "{3,{4}}", "{}", "5"}));
    // Nested lists come back in braces whichever brackets were asked for, so "[2]" turns into
    // "{2}".
    EXPECT_EQ(splitOutStrByBracketStr("[1,[2],3]", "[]"), (Texts{"1", "{2}", "3"}));
    EXPECT_EQ(splitOutStrByBracketStr("{1,2", "{}"), Texts());

    // From index 1 on there are two opening brackets and one closing, so no match is found: the
    // result is empty and an error is logged.
    EXPECT_EQ(forceGetStrByBracketStr("a{b{c}", 1, "{}"), "");
    EXPECT_TRUE(takeError("force get str err"));
}

TEST_F(Text, DurationsShowAsOnAClock) {
    // Mode 0 always shows hours, mode 1 leaves them out even when there are some, and mode 2 shows
    // them only if needed. 3725 s is 1 h 2 min 5 s; negative times count as zero.
    const struct {
        int seconds, mode;
        const char* text;
    } cases[] = {{3725, 0, "01:02:05"}, {3725, 1, "02:05"},  {3725, 2, "01:02:05"},         {125, 2, "02:05"},
                 {125, 0, "00:02:05"},  {-5, 0, "00:00:00"}, {INT32_MAX, 0, "596523:14:07"}};
    for (const auto& [seconds, mode, text] : cases)
        EXPECT_EQ(getTimeFormatByLeftTime(seconds, mode).str(), text);

    // 25 h 2 min 10 s 987 ms. Hours start again after a day (25 gives 01), 987 ms is cut to 98
    // hundredths, and the unknown type 7 gives 0.
    constexpr std::int64_t kDuration = (((25 * 60) + 2) * 60 + 10) * 1000 + 987;
    std::string fields;
    for (const int type : {0, 1, 2, 3, 7})
        fields += CommonFunc::getTimeFormatStr(CommonFunc::getTimeWithType(type, kDuration)) + " ";
    EXPECT_EQ(fields, "01 02 10 98 00 ");
}

TEST_F(Text, PathsJoinWithOneSlash) {
    // An empty side adds no slash; otherwise joining "b" to an empty path would make it absolute.
    const struct {
        const char *path, *name, *joined;
    } cases[] = {{"a/", "/b", "a/b"}, {"a", "b", "a/b"}, {"a/", "b", "a/b"},
                 {"a", "/b", "a/b"},  {"", "b", "b"},    {"a", "", "a"}};
    for (const auto& [start, name, joined] : cases) {
        std::string path = start;
        CommonFunc::fileNameCat(path, name);
        EXPECT_EQ(path, joined);
    }
}

TEST_F(Text, NicknamesMayNotHoldPunctuation) {
    EXPECT_TRUE(CommonFunc::isNicknameValid("Ann_2 -=:;\xe0\xb8\x81"));
    for (const char* name : {"a.b", "hi!", "a\\", "\"", "(", "x)"})
        EXPECT_FALSE(CommonFunc::isNicknameValid(name)) << name;
}

TEST_F(Text, DigestsAreThoseOfTheStandard) {
    // MD5 adds at least one byte and an 8-byte length, then fills blocks of 64: 55 + 1 + 8 is
    // exactly one block, 56 spills into a second, and 128 needs a third for padding alone.
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {std::string(55, 'a'),
         "EF1772B6DFF9A122358552954AD0DF65"},  // the longest text whose padding fits its block
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(128, '\xff'), "DC6C58C971715E8043BAEF058B675EEC"},
    };
    for (const auto& [text, digest] : cases) {
        std::array<char, JavaMD5::kTextSize> out{};
        JavaMD5::EncryptMD5str(out, Bytes(text.begin(), text.end()).data(), static_cast<int>(text.size()));
        EXPECT_STREQ(out.data(), digest);
    }

    const support::TemporaryFolder folder;
    EXPECT_EQ(JavaMD5::getFileMD5(folder.write("full", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    // An empty file gives no digest, just like a missing one, although the empty text above has
    // one.
    EXPECT_EQ(JavaMD5::getFileMD5(folder.write("empty", "")), "");
    EXPECT_EQ(JavaMD5::getFileMD5(folder.path("missing")), "");
}

}  // namespace
}  // namespace zqLib
