/*
 * Pins down the bytes of the save format and how reading copes with files that are missing or cut
 * short. OFStream leaves a path's former content in place until it closes, IFStream reads the
 * values back in the order they were written, and DataCollect keeps its records in "db". Every
 * test has a temporary directory of its own.
 */
#include <gtest/gtest.h>

#include "Tests/Support/TemporaryFolder.h"
#include "flash/Save/DataCollect.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace flash {
namespace {

using namespace std::string_literals;

struct SaveStreams : testing::Test {
    support::TemporaryWritableDirectory folder;
    const std::string path = folder.path("save");
};

TEST_F(SaveStreams, WriteRawValuesAndReadThemBack) {
    OFStream out;
    ASSERT_TRUE(out.openFile(path));
    out << 7 << true << "abc" << -2L << ""s << (1LL << 40);
    ASSERT_TRUE(out.closeFile());
    // Numbers are stored low byte first, and a string as a four-byte length before its bytes. A
    // long takes four bytes, so -2L is fe ff ff ff; the long long takes eight.
    EXPECT_EQ(folder.read("save"), "\7\0\0\0\1\3\0\0\0abc\xfe\xff\xff\xff\0\0\0\0\0\0\0\0\0\1\0\0"s);

    IFStream in;
    ASSERT_TRUE(in.openFile(path));
    int number = 0;
    bool flag = false;
    std::string text;
    std::string empty = "old";
    long narrow = 0;
    long long wide = 0;
    EXPECT_TRUE(in >> number >> flag >> text >> narrow >> empty >> wide);
    EXPECT_EQ(std::tie(number, flag, text, narrow, empty, wide),
              std::make_tuple(7, true, "abc"s, -2L, ""s, 1LL << 40));
}

TEST_F(SaveStreams, TheOldFileStaysWholeUntilTheNewOneIsClosed) {
    folder.write("save", "old");
    {
        OFStream out;
        out.openFile(path);
        out << 'n';
        EXPECT_EQ(folder.read("save"), "old");
    }
    // Leaving the block closed the first stream without closeFile(), so its 'n' is there for the
    // append to follow.
    OFStream more;
    more.openFile(path, std::ios::app);
    (more << 'm').closeFile();
    EXPECT_EQ(folder.read("save"), "nm");

    EXPECT_FALSE(more.openFile(folder.path("no/such/folder")));
    EXPECT_FALSE((more << 1).closeFile());
}

TEST_F(SaveStreams, MissingBytesReadAsZerosAndAsAFailure) {
    IFStream in;
    int number = 9;
    EXPECT_FALSE(in.openFile(path));
    EXPECT_FALSE(in >> number);
    EXPECT_EQ(number, 0);

    ASSERT_TRUE(in.openFile(folder.write("save", "\1\2")));
    EXPECT_FALSE(in >> number);
    EXPECT_EQ(number, 0x201);
    // checkFail() answers false once a read has failed.
    EXPECT_FALSE(in.checkFail());

    // A length of 4 with two bytes present gives "ab" and two zeros. A cut, negative or huge
    // length gives an empty text.
    const struct {
        std::string file, text;
    } cases[] = {
        {"\4\0\0\0ab"s, "ab\0\0"s}, {"\4\0"s, ""}, {"\xff\xff\xff\xff!", ""}, {"\xff\xff\xff\x7f!", ""}};
    for (const auto& [file, expected] : cases) {
        std::string text = "old";
        in.openFile(folder.write("save", file));
        EXPECT_FALSE(in >> text);
        EXPECT_EQ(text, expected);
    }
}

TEST_F(SaveStreams, DataCollectAppendsWholeFilesOnly) {
    const DataCollect saved{1, 2, {{"a", 3, 4}}};
    ASSERT_TRUE(saved.save());
    DataCollect loaded;
    EXPECT_TRUE(loaded.read() && loaded.read());
    EXPECT_EQ(loaded.second, 2);
    EXPECT_EQ(loaded.entries, std::vector(2, saved.entries[0]));

    // The cut file adds no entry, so the two from the earlier reads remain.
    folder.write("db", folder.read("db").substr(0, 18));
    EXPECT_FALSE(loaded.read());
    EXPECT_EQ(loaded.entries.size(), 2U);
}

}  // namespace
}  // namespace flash
