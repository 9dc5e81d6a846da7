/*
 * Checks the top bar with level, experience and money, and the key panel with its countdown to the
 * next key. The tests change the player's data, have the panels update and read the texts and
 * animation frames on screen. For the key panel, time is passed in by hand through advance, so a
 * countdown runs out at a known moment and the requests it causes can be counted.
 */
#include "Screens/TopBar/PanelKeyData.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Tests/Support/Game/GameTest.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "flash/FlashItem.h"

namespace {

class TopBar : public support::GameTest {
protected:
    static int frameOf(const std::string& name) {
        return dynamic_cast<flash::SymbolItem&>(*part(name)).getCurrentFrame();
    }

    HideCoverLayer* menu = show(engine::make<HideCoverLayer>());
};

TEST_F(TopBar, ShowsThePlayerAndStaysInPlace) {
    // Noted before the repeated updates, which must not move the text a little further each time.
    const engine::Point place = part("exp")->getPosition();
    player().cookie = 128450;
    player().exp = store().getUpgradeExp(5) / 2;
    for (int i = 0; i < 3; ++i)
        menu->getMyDataPanel()->updateAll();
    play();
    EXPECT_EQ(text("lvnum"), "5");
    EXPECT_EQ(text("exp"), "50%");
    EXPECT_EQ(frameOf("lv_bar"), 50);
    EXPECT_EQ(text("gamemoney"), "128450");
    EXPECT_EQ(text("pmoney"), "80");
    EXPECT_EQ(part("exp")->getPosition(), place);
}

TEST_F(TopBar, TheBarStaysWithinItsEnds) {
    PanelMyBaseData& panel = *menu->getMyDataPanel();
    panel.setExp(-5);
    EXPECT_EQ(text("exp"), "0%");
    panel.setExp(1000000);
    EXPECT_EQ(text("exp"), "100%");
    // Frames count from 0, so the bar ends at 99 while the text says 100%.
    EXPECT_EQ(frameOf("lv_bar"), 99);

    // Without tables the experience needed is 0, which must read as a full bar and not lead to a
    // division by zero.
    store().clearAllTables();
    panel.setExp(0);  // of a need of 0
    EXPECT_EQ(text("exp"), "100%");
}

TEST_F(TopBar, ABarWithoutADocumentOpensNoShop) {
    const engine::Ref<PanelMyBaseData> unbound = engine::make<PanelMyBaseData>();
    auto* button = dynamic_cast<flash::MySpriteBatchNode*>(part("buy1"));
    ASSERT_TRUE(button);
    // Both panels get the same button, so the different answers come from the missing document
    // alone.
    EXPECT_FALSE(unbound->panelTouchedEnd(button, {}));
    EXPECT_TRUE(menu->getMyDataPanel()->panelTouchedEnd(button, {}));
}

class KeyPanel : public TopBar {
protected:
    KeyPanel() {
        auto* document = show(flash::FlashItem::createItemFromApp("sample", "keys.fl"));
        document->setPosition(320, 820);
        keys.load(document);
    }

    // The sum works as a count because an unlit key stands on frame 0 and a lit one on frame 1.
    static int litKeys() {
        return frameOf("key1") + frameOf("key2") + frameOf("key3") + frameOf("key4") + frameOf("key5");
    }
    void advance(float seconds) { keys.updateKeyWithServer(PlayerServerClass::singleton(), seconds); }

    PanelKeyData keys;
};

TEST_F(KeyPanel, AddsAKeyAndAsksTheServerOnlyWhenItsCountdownRunsOut) {
    server();
    // 65.5 seconds are shown as 01:05, with the fraction dropped.
    keys.refillTimer = 65.5F;
    keys.updateKey();
    play();
    EXPECT_EQ(text("key_time_min") + text("dot") + text("key_time_sec"), "01:05");
    EXPECT_EQ(litKeys(), 3);
    savePicture("top_bar");

    keys.refillTimer = PanelKeyData::kStopped;  // by a reply, not by time
    keys.updateKey();
    // A stopped countdown must not add a key, however much time passes.
    advance(100);
    EXPECT_EQ(player().actValue, 3);

    keys.refillTimer = 2;
    // The 2 seconds run out inside the loop, and the seconds left over must add neither a second
    // key nor another request.
    for (int second = 0; second < 5; ++second)
        advance(1);
    EXPECT_EQ(player().actValue, 4);
    EXPECT_EQ(litKeys(), 4);
    EXPECT_FALSE(shows("dot"));
    EXPECT_EQ(server().receive<GM_updateAct>()->kind, GM_updateAct::kAskState);
    play();
    EXPECT_TRUE(requests<GM_updateAct>().empty());
}

TEST_F(KeyPanel, CountsTheKeysBeyondFive) {
    // Five keys have lamps, and the count shows the rest: 7 - 5 = 2. With five or more no
    // countdown is shown, although the timer still holds 30.
    for (const auto& [held, shown] : {std::pair{5, "0"}, {7, "2"}}) {
        player().actValue = static_cast<std::int16_t>(held);
        keys.refillTimer = 30;
        keys.updateKey();
        EXPECT_EQ(litKeys(), 5);
        EXPECT_EQ(text("key_count"), shown);
        EXPECT_EQ(text("key_time_min"), "");
    }
}

}  // namespace
