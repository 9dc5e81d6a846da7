/*
 * Tests how texts are found in the language tables, by number or by a composed key, and what a
 * caller gets when one is missing. Most tests write small tables of their own into the writable
 * folder and then have the shared reader load them. Word pictures, placeholders and the message
 * boxes built from these texts are covered too.
 */
#include "DataBase/Language/GameMessage.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Tests/DataBase/StoreTest.h"

namespace {

using Language = GameDefine::LANGUAGE_TYPE;

class Texts : public StoreTest {
protected:
    LanguageTextReader& texts = *LanguageTextReader::share();
};

TEST_F(Texts, EarlyTablesLoadOnDemandAndAreNotDoubledLater) {
    // The key 7.9 is found as 7. Of the two texts, the second is the one given when no language is
    // named.
    writeTable("data/language/w_ui", {{7.9, "first", "second"}});
    EXPECT_EQ(texts.getUI(7), "second");
    EXPECT_NE(texts.getConnectMsg(2), "");
    EXPECT_NE(GameDefine::getInfoStr(GameDefine::InfoUpdating), "");

    texts.readAll();
    EXPECT_EQ(texts.getUI(7, Language::TraditionalChinese), "first");
    EXPECT_EQ(texts.getUI(7, Language::English), "");
}

TEST_F(Texts, KeyedTablesGiveTheFirstMatchingRow) {
    // A key has to match whole, so 3_1 does not answer for 3_12, and of two equal keys the earlier
    // row wins.
    writeTable("data/language/w_track_name", {{"3_1", "", "a"}, {"3_12", "", "b"}, {"3_12", "", "c"}});
    writeTable("data/language/w_car",
               {{"car01_305", "", "tire"}, {"car02_305", "", "body"}, {"305", "", "bare"}});
    // Spaces within a key are ignored, so the second row answers for 12_info.
    writeTable("data/language/w_special",
               {{"12", "", "none"}, {" 12 _info", "", "info"}, {"12_name", "", "name"}});
    texts.readAll();
    EXPECT_EQ(texts.getTrackName(3, 12), "b");
    EXPECT_EQ(texts.getCarEquipName(1, 305), "body");
    EXPECT_EQ(texts.getCarEquipName(3, 305), "bare");
    EXPECT_EQ(texts.getCarEquipInfoText(3, 1), "");
    EXPECT_EQ(texts.getSpecialName(12), "name");
    EXPECT_EQ(texts.getSpecialInfo(12), "info");
}

TEST_F(Texts, AMissingTextIsEmptyAndLogged) {
    // The errors are announced before the look-ups that log them. Each names the full key and its
    // table, and the caller still gets an empty text.
    for (const char* missing : {"9999 in w_ui", "9_9 in w_track_name", "99_info in w_special"})
        expectError(std::string("Missing text ") + missing);
    texts.readAll();
    EXPECT_EQ(texts.getUI(9999), "");
    EXPECT_EQ(texts.getTrackName(9, 9), "");
    EXPECT_EQ(texts.getSpecialInfo(99), "");
}

TEST_F(Texts, WordPathsAndPlaceholders) {
    EXPECT_EQ(GameDefine::getWordPath("title/a.png"), "image/word_th/title/a.png");
    // Only the first placeholder is replaced; a text with two needs two calls.
    EXPECT_EQ(GameDefine::replaceString("<#name> and <#name>", "<#name>", "Pip"), "Pip and <#name>");
    EXPECT_EQ(GameDefine::replaceString("plain", "<#name>", "Pip"), "plain");
}

TEST_F(Texts, AMissingWordPictureGivesNoSprite) {
    EXPECT_NE(GameDefine::getWordSprite("title/t_information.png"), nullptr);
    expectError("title/none.png");
    EXPECT_EQ(GameDefine::getWordSprite("title/none.png"), nullptr);
}

TEST_F(Texts, OnlyTheTwoFormErrorsOpenAMessageBox) {
    const GameMessage* messages = GameMessage::share();
    // ErrorTitle opens nothing, so the list taken below holds the nickname's box alone.
    messages->msgBox(GameMessage::ErrorTitle);
    messages->msgBox(GameMessage::NicknameEmpty);
    const engine::MessageBox expected = {messages->getString("login_nickname_empty"),
                                         messages->getString("msgbox_title_loginerr")};
    EXPECT_NE(expected.message, "");
    EXPECT_EQ(engine::takeMessageBoxes(), std::vector{expected});
}

}  // namespace
