/*
 * Checks the two pop-ups that switch music and sound: PopupGameSet, whose switches are written to
 * the settings, and PopupSetting, the pause box, whose switches change the running audio alone.
 * Both work on one shared audio object, so a change made in one is seen by the other. The pause
 * box reports its outcome through the selections list, and a box opened on top has to swallow taps
 * meant for what lies behind it.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Files/Settings.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Settings/PopupGameSet.h"
#include "Screens/Settings/PopupSetting.h"
#include "Screens/Shop/PopupShop2.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/GameTest.h"

namespace {

class SettingsPopups : public support::GameTest {
protected:
    void pause(bool canQuit = true) {
        PopupSetting::create(
            menu,
            PopupSelectDlg::create(menu, [this](void*, int selection) { selections.push_back(selection); }),
            canQuit);
        play();
    }

    /// As the next start of the game would read it.
    static int stored(const std::string& key) { return engine::Settings().getInt(key, -1); }

    engine::Audio& audio = engine::Audio::shared();
    TestMenu* menu = show(engine::make<TestMenu>());
    std::vector<int> selections;
};

TEST_F(SettingsPopups, TheMapsSwitchesAreStoredAtOnce) {
    // Sound starts off and music on, so one tap on each switch covers both directions.
    audio.setEffectsVolume(0);
    bool closed = false;
    PopupGameSet::create(4711, menu, PopupMessageDlg::create(menu, [&](void*) { closed = true; }));
    play();
    savePicture("settings");
    EXPECT_EQ(text("uid_txt"), "Player GameID : 4711");

    tap("music_button");
    tap("sound_button");
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.effectsVolume(), 1);
    EXPECT_EQ(stored("musicSet"), 2);
    EXPECT_EQ(stored("soundSet"), 1);

    tap("language");
    EXPECT_TRUE(showsText(GameDefine::getInfoStr(GameDefine::InfoNotOpen)));
    tap("close");  // behind the box
    tap("yes");
    EXPECT_FALSE(closed);
    tap("close");
    EXPECT_TRUE(closed);
}

TEST_F(SettingsPopups, PausingLeavesAMutedPlayerMutedAndStoresNothing) {
    audio.setMusicVolume(0);
    pause();
    savePicture("pause");
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_NE(text("info"), "");
    tap("music_on");
    tap("sound_off");
    EXPECT_EQ(audio.musicVolume(), PlaySetting::backgroundVolume);
    EXPECT_EQ(audio.effectsVolume(), 0);
    tap("close");
    EXPECT_EQ(selections, std::vector<int>{PopupSetting::Resume});
    EXPECT_EQ(stored("soundSet"), -1);

    // Nor does it mute one who has switched the sound back on elsewhere.
    PopupGameSet::create(1, menu, nullptr);
    tap("sound_button");
    tap("close");
    // Without tips the info text has nothing to show and must be empty.
    store().tips.clear();
    pause(false);
    EXPECT_EQ(audio.effectsVolume(), 1);
    EXPECT_EQ(text("info"), "");
    EXPECT_FALSE(shows("quit"));
}

TEST_F(SettingsPopups, LeavingARaceNeedsAYesAndNoTapPassesThrough) {
    pause();
    tap("buy1");
    tap("quit");
    play();
    savePicture("pause_quit");
    // These three lie under the question, so tapping them must change nothing: no shop opens and
    // the music plays on.
    for (const char* behind : {"quit", "music_off", "buy1"})
        tap(behind);
    EXPECT_FALSE(find<PopupShop2>());
    EXPECT_GT(audio.musicVolume(), 0);
    tap("no");
    EXPECT_FALSE(find<PopupSureQuitGame>());
    EXPECT_TRUE(selections.empty());

    tap("quit");
    tap("yes");
    EXPECT_EQ(selections, std::vector<int>{PopupSetting::Quit});
    EXPECT_FALSE(find<PopupSetting>());
}

}  // namespace
