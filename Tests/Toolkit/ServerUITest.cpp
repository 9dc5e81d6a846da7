/*
 * Checks the builder that links server data to the buttons of a document, and two small
 * containers. The fixture writes the list of documents before a builder is made and does the
 * drawing itself, so a test can tap the symbols of what was drawn. A touch goes from the symbol's
 * name to a position in that list, from there to the function number sent by the server, and on to
 * the registered function.
 */
#include <gmock/gmock.h>

#include "Tests/Support/EngineTest.h"
#include "Toolkit/Containers/BitSwitch.h"
#include "Toolkit/Containers/StringTable.h"
#include "Toolkit/ServerUI/UIBuilderByServer.h"
#include "flash/FlashItem.h"

namespace {

using testing::ElementsAre;

class ServerUITest : public support::EngineTest, public UIByServerDraw {
protected:
    ServerUITest() {
        // Id 1 appears twice, and the tests rely on the later entry. Its f3 lies beyond its
        // frame_count of 2, and id 2 has no path.
        writable().write("ui_flash_info.xml", R"(<flash>
            <note id="7" path="load" name="early.fl"/>
            <data id="1" path="load" name="replaced.fl"/>
            <other id="1" path="load" name="iq_inadequate.fl" frame_count="2" f1="yes" f2="no" f3="yes"/>
            <data id="2" name="pathless.fl" f1="yes"/>
        </flash>)");
    }

    int draw(const std::string& folder, const std::string& name,
             const std::vector<zqLib::ZQPtr<UIDataInstance>>& instances) override {
        // Nothing is loaded for an empty list, so `document` stays null then.
        if (!instances.empty()) document = show(flash::FlashItem::createItemFromApp(folder, name));
        return static_cast<int>(instances.size());
    }

    flash::FlashItem* document = nullptr;
};

TEST_F(ServerUITest, RoutesATouchToTheFunctionThatTheServerChose) {
    UIBuilderByServer builder;
    // The pairs are a position and a function number, in no special order. "yes" is f1, so it
    // leads to function 10.
    ASSERT_EQ(builder.createUIByData(1, {{3, 30}, {1, 10}, {2, 20}, {9, 90}}, this), 4);
    std::vector<int> calls;
    for (const int mark : {1, 2})
        builder.registerFunction(10,
                                 PopupFunc::create(&builder, [&, mark](void*) { calls.push_back(mark); }));
    // A null must not wipe out the function registered before it. Of the two real ones the later
    // counts, so `calls` holds just 2.
    builder.registerFunction(10, nullptr);

    EXPECT_TRUE(builder.isUISymbolTouchedEnd(document->findSymbol("yes")));
    // "no" leads to function 20, for which nothing is registered.
    EXPECT_FALSE(builder.isUISymbolTouchedEnd(document->findSymbol("no")));
    EXPECT_FALSE(builder.isUISymbolTouchedEnd(document->findSymbol("baseframe")));
    EXPECT_FALSE(builder.isUISymbolTouchedEnd(nullptr));
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(ServerUITest, WhatIsMissingIsEmpty) {
    UIBuilderByServer builder;
    EXPECT_EQ(builder.getFlashFrameCount(1), 2);
    EXPECT_EQ(builder.getFlashFrameCount(7), 0);
    EXPECT_STREQ(builder.getFlashNameByID(7), "");
    EXPECT_EQ(builder.getFlashPathByID(2), nullptr);
    // Without a path there is nothing to draw, so the count is 0 although an instance was asked
    // for.
    EXPECT_EQ(builder.createUIByData(2, {{1, 10}}, this), 0);

    writable().write("broken.xml", "<flash><data id=");
    writable().write("other.xml", "<other/>");
    for (const char* file : {"broken.xml", "other.xml", "missing.xml"}) {
        builder.getGameXmlDoc(file);
        // The builder has read a good list before this loop, so a null shows that a failed read
        // drops the old entries.
        EXPECT_EQ(builder.getFlashXmlElementByID(1), nullptr) << file;
    }
}

using ContainersTest = support::EngineTest;

TEST_F(ContainersTest, SwitchesAreSetOneByOneAndOnlyWithinTheirBytes) {
    // Nine switches need two bytes, so the length is rounded up to 16.
    BitSwitch switches(9);
    EXPECT_EQ(switches.getMaxLength(), 16);
    // Of these, 0, 7 and 8 are in range. -1 needs a check of its own, since -1 / 8 is 0 and would
    // land in the first byte.
    for (const int index : {0, 7, 8, 16, -1, -8, 1000})
        switches.setSwitch(index, true);
    switches.setSwitch(9, false);
    // Bits 0 and 7 make 1 + 128 = 129, which is -127 as a signed byte; bit 8 is the lowest of the
    // second byte.
    EXPECT_EQ(switches.toString(), "BitSwitch::toString : -127, 1, ");
    EXPECT_TRUE(switches.isSwitch(8));
    EXPECT_FALSE(switches.isSwitch(16) || switches.isSwitch(-1) || switches.isAllTrue());

    // Both work on the same bytes. Clearing switch 15 matters to this one, which covers all 16,
    // but not to the first, which has only nine to look at.
    BitSwitch shared(switches.getAllSwitchData());
    shared.setAll(true);
    shared.setSwitch(15, false);
    EXPECT_TRUE(switches.isAllTrue());
    EXPECT_FALSE(shared.isAllTrue());
    EXPECT_FALSE(BitSwitch(5, nullptr).isSwitch(0));
}

TEST_F(ContainersTest, TextsComeFromAPropertyList) {
    StringTable table;
    EXPECT_EQ(table.getString("hello"), "");
    writable().write("texts.plist", "<plist><dict><key>hello</key><string>Hi</string></dict></plist>");
    ASSERT_TRUE(table.loadStringTable("texts.plist"));
    EXPECT_EQ(table.getString("hello"), "Hi");
    EXPECT_EQ(table.getString("bye"), "");

    // The error has to be announced before the call that raises it.
    expectError("missing.plist");
    EXPECT_FALSE(table.loadStringTable("missing.plist"));
    // A failed load also drops the table that was loaded before.
    EXPECT_EQ(table.getStringTable(), nullptr);
}

}  // namespace
