/*
 * Checks that values written to disk come back unchanged, and that damaged input is refused or set
 * aside rather than lost. Settings and the key store work in the current writable directory, which
 * the tests point at a temporary folder before touching either. A second run of the program is
 * imitated by constructing another Settings object, which sees only what has reached the file. The
 * Base64, JSON and property list tests need no folder and feed text straight to the parsers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Files/Base64.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonDictionary.h"
#include "Engine/Files/KeyStore.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/Settings.h"
#include "Tests/Support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Settings, OutliveTheRunWhetherFlushedOrNot) {
    const support::TemporaryWritableDirectory writable;
    {
        Settings settings;
        settings.setInt("music", -2);
        settings.setString("empty", "");
        ASSERT_TRUE(settings.flush());
        // A fresh object reads the file while the first is still alive, so this proves that
        // flush() wrote it.
        EXPECT_EQ(Settings().getInt("music"), -2);
        // Set after the flush, these two reach the file only when the object is destroyed at the
        // end of the block.
        settings.setString("message", "สวัสดี \"you\"\n");
        // A lone 0xFF byte is not valid UTF-8; it must not keep the other values from being saved.
        settings.setString("broken", "\xff");
    }
    Settings next;
    EXPECT_EQ(next.getString("message"), "สวัสดี \"you\"\n");
    // An empty value counts as present, so the fallback is not used.
    EXPECT_EQ(next.getString("empty", "NULL"), "");
    EXPECT_EQ(next.getString("absent", "NULL"), "NULL");
    EXPECT_EQ(next.getInt("absent", -1), -1);
    EXPECT_EQ(next.getInt("message", -1), -1);

    // The existing object follows the change of directory: the new folder holds no settings, so
    // the fallback is returned.
    const support::TemporaryWritableDirectory another;
    EXPECT_EQ(next.getInt("music", 7), 7);
}

TEST(Settings, EveryCorruptFileIsSetAsideAndNamedUntilForgotten) {
    const support::TemporaryWritableDirectory writable;
    // The first text breaks off in the middle and the second is valid JSON but no object; both
    // count as corrupt.
    for (const char* damaged : {"{\"account\": \"ann", "[1]"}) {
        writable.write("settings.json", damaged);
        Settings settings;
        // The second file gets a number because the first still occupies the plain name; neither
        // may overwrite the other.
        const std::string keptAs =
            writable.path(damaged[0] == '{' ? "settings.json.corrupt" : "settings.json.corrupt-2");
        EXPECT_EQ(settings.setAsideAs(), keptAs);
        // A run that ends now, however it ends, leaves that behind.
        EXPECT_EQ(Settings().setAsideAs(), keptAs);
        // Saved at the end of each round, so a usable file follows the damaged one. The next round
        // overwrites it, and the value read further down comes from the last.
        settings.setInt("music", 1);
    }
    EXPECT_EQ(writable.read("settings.json.corrupt"), "{\"account\": \"ann");
    EXPECT_EQ(writable.read("settings.json.corrupt-2"), "[1]");

    Settings next;
    EXPECT_EQ(next.getInt("music"), 1);
    EXPECT_EQ(next.setAsideAs(), writable.path("settings.json.corrupt-2"));
    // Forgetting clears only the remembered name; the other values must survive the flush that
    // follows.
    next.forgetSetAside();
    EXPECT_EQ(next.setAsideAs(), "");
    ASSERT_TRUE(next.flush());
    EXPECT_EQ(Settings().setAsideAs(), "");
    EXPECT_EQ(Settings().getInt("music"), 1);
}

TEST(Settings, ThoseThatCanBeNeitherReadNorSetAsideAreNamedWhereTheyLie) {
    const support::TemporaryWritableDirectory writable;
    const std::string deep = support::folderWithRoomOnlyFor(writable, "settings.json");
    ASSERT_TRUE(files::setWritableDirectory(deep));
    {
        std::ofstream(deep + "settings.json") << "{\"music\": ";
        Settings settings;
        EXPECT_EQ(settings.getInt("music", -1), -1);
        EXPECT_EQ(settings.setAsideAs(), "");
        EXPECT_EQ(settings.unreadableInPlace(), deep + "settings.json");
    }
    ASSERT_TRUE(files::setWritableDirectory(writable.path()));
    EXPECT_EQ(Settings().unreadableInPlace(), "");
}

TEST(Settings, AFolderInTheirPlaceIsSetAsideSoThatTheyCanBeSaved) {
    const support::TemporaryWritableDirectory writable;
    // Creates a folder under the very name of the settings file, with something inside that must
    // not be lost.
    writable.write("settings.json/notes", "mine");
    {
        Settings settings;
        settings.setInt("music", 2);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(settings.setAsideAs(), writable.path("settings.json.corrupt"));
    }
    EXPECT_EQ(writable.read("settings.json.corrupt/notes"), "mine");
    EXPECT_EQ(Settings().getInt("music"), 2);
}

TEST(KeyStore, HidesASecretUnderAKeyThatOnlyTheUserCanRead) {
    const support::TemporaryWritableDirectory writable;
    const std::string stored = keystore::protect("hunter2").value();

    EXPECT_TRUE(keystore::isProtected(stored));
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
    // The same secret protected twice gives different text, so equal secrets cannot be recognised
    // by comparing what is stored.
    EXPECT_NE(keystore::protect("hunter2"), stored);
    EXPECT_EQ(keystore::reveal(stored), "hunter2");
    EXPECT_EQ(keystore::reveal(keystore::protect("").value()), "");
    // Text that was never protected is handed back as it is, which keeps values stored in the
    // clear readable.
    EXPECT_EQ(keystore::reveal("clear text"), "clear text");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(writable.path("secret.key")).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(KeyStore, RefusesDamagedValuesAndSurvivesADamagedKey) {
    const support::TemporaryWritableDirectory writable;
    const std::string stored = keystore::protect("hunter2").value();
    std::string altered = stored;
    // Picks a letter that is sure to differ from the one there, so the value is altered whatever
    // it held.
    altered[20] = altered[20] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(keystore::reveal(altered));
    EXPECT_FALSE(keystore::reveal(stored.substr(0, 19)));

    // From here the key goes from damaged to missing to usable. Reading never changes its state:
    // only setting the key aside removes it, and only protecting a new secret creates another.
    writable.write("secret.key", "short");
    EXPECT_EQ(keystore::keyState(), keystore::KeyState::Damaged);
    EXPECT_FALSE(keystore::reveal(stored));
    EXPECT_EQ(writable.read("secret.key"), "short") << "only a new secret replaces the key";
    EXPECT_EQ(keystore::setAsideDamagedKey(), writable.path("secret.key.corrupt"));
    EXPECT_EQ(keystore::keyState(), keystore::KeyState::Missing);
    EXPECT_FALSE(keystore::reveal(stored));
    EXPECT_FALSE(writable.contains("secret.key")) << "a new key would open nothing";
    EXPECT_EQ(keystore::reveal(keystore::protect("again").value()), "again");
    EXPECT_EQ(keystore::keyState(), keystore::KeyState::Usable);
    EXPECT_FALSE(keystore::setAsideDamagedKey());
}

TEST(Base64, DecodesWhatSendersWriteAndNothingElse) {
    // The bits 111110 111111 111100 pick '+', '/' and '8', which covers the two characters that
    // differ in the URL-safe alphabet.
    EXPECT_EQ(base64::encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(base64::encode(""), "");
    // Padding may be absent and line breaks may occur anywhere a sender wraps its text.
    for (const char* text : {"Zm9vYg==", "Zm9vYg", "Zm9v\r\nYg==\n"})
        EXPECT_EQ(base64::decode(text), "foob") << text;
    // Refused are foreign characters, a single letter, whose six bits make no whole byte, and text
    // that goes on after the padding.
    for (const char* text : {"<html>", "Z", "Zg==Zg=="})
        EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(JsonDictionary, ReadsPlainMembersAsText) {
    const auto dictionary =
        JsonDictionary::parse(R"({"word": "O\u004b", "id": 12345678901, "list": [1]})").value();
    EXPECT_EQ(dictionary.getString("word"), "OK");
    // The number is too large for 32 bits, yet its digits must come through unchanged.
    EXPECT_EQ(dictionary.getString("id"), "12345678901");
    EXPECT_EQ(dictionary.getString("list"), "");
    // A bare 7 is valid JSON but has no members, so it is refused like broken text.
    for (const char* text : {"", "7", "{\"a\":"})
        EXPECT_FALSE(JsonDictionary::parse(text)) << text;
}

TEST(PropertyList, ReadsTheTopDictionary) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?>
        <!DOCTYPE plist SYSTEM "PropertyList.dtd">
        <plist version="1.0"><dict>
            <key>name</key><string>Fish &amp; chips</string>
            <key>nested</key><dict><key>name</key><string>inner</string></dict>
            <key>empty</key><string/>
            <key>count</key><real> -12.75</real>
            <key>huge</key><real>1e300</real>
            <key>on</key><true/>
            <key>dangling</key>
        </dict></plist>)")
                          .value();
    // The nested dictionary has a name of its own, which must not replace this one.
    EXPECT_EQ(list.getString("name"), "Fish & chips");
    EXPECT_EQ(list.getString("empty", "fallback"), "");
    EXPECT_EQ(list.getFloat("count"), -12.75F);
    // The fraction is cut off towards zero, so -12.75 becomes -12 and not -13.
    EXPECT_EQ(list.getInt("count"), -12);
    // A number beyond the range of int is held at the largest int.
    EXPECT_EQ(list.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(list.getInt("on"), 1);
    EXPECT_EQ(list.getInt("name", 5), 5);
    // A nested dictionary and a key without a value are skipped, and the keys around them are
    // still read.
    EXPECT_FALSE(list.contains("nested") || list.contains("dangling"));
    for (const char* text : {"", "<plist><dict>", "<plist><array/></plist>"})
        EXPECT_FALSE(PropertyList::parse(text));
}

}  // namespace
}  // namespace engine
