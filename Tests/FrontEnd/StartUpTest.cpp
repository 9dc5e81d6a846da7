#include "Tests/Support/Game/LaunchTest.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Title/ServerAddress.h"
#include "FrontEnd/Title/TitleScene.h"
#include "FrontEnd/Update/LoadScene.h"
#include "Server/Messages/LoginMessages.h"
#include "Tests/Support/LoopbackHttpServer.h"
#include "Tests/Support/SoundRecorder.h"
#include "Toolkit/Popups/GlobalLoading.h"

namespace {

using engine::Settings;

/// The game from its start to the door of the log-in scene.
class Launch : public support::LaunchTest {
protected:
    Launch() { standIn({GotoScene::Login, GotoScene::Garage}); }

    // Waits for the message box with the given connection text and confirms it. The loading cover
    // must be gone by then, or it would still lie over the game.
    void answerBox(int connectionText) {
        const std::string words = LanguageTextReader::share()->getConnectMsg(connectionText);
        waitUntil([&] { return showsText(words); }, words);
        EXPECT_FALSE(GlobalLoading::isShown());
        tap("yes");
    }
};

TEST(AddressLine, NeedsAHostAPortAndTwoNumbers) {
    const auto address = ServerAddress::parse("play.example:7000,1,0\r\n");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->host, "play.example");
    EXPECT_EQ(address->port, 7000);
    EXPECT_EQ(address->loginChoice, 1);

    // Each line breaks one rule: a missing part, an empty host or port, a port outside 1 to 65535,
    // or one comma too many. The line break at the end of the good address above is allowed.
    for (const char* line : {"", "host", "host:7000", "host:7000,1", "host,1,0", ":7000,1,0", "host:,1,0",
                             "host:0,1,0", "host:70000,1,0", "a,b:7000,1,0", "<html>Error: 404</html>"})
        EXPECT_FALSE(ServerAddress::parse(line)) << line;
}

TEST_F(Launch, TakesItsVolumesFromTheSettings) {
    engine::Audio& audio = engine::Audio::shared();
    launch();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6F);
    EXPECT_TRUE(GotoScene::gPrexSceneTagStack.empty());

    const struct {
        int stored;
        float music, effects;
    } cases[] = {{1, 0.6F, 1}, {2, 0, 0}, {3, 0.3F, 0.3F}};
    // A stored 1 means on, with music at 0.6 and effects at 1, and a stored 2 means silent. With
    // 3, the volumes stay as they were.
    for (const auto& [stored, music, effects] : cases) {
        // 0.3 differs from every volume that the settings can produce, so a volume left alone can
        // be told from one that was set.
        audio.setMusicVolume(0.3F);
        audio.setEffectsVolume(0.3F);
        Settings::shared().setInt("musicSet", stored);
        Settings::shared().setInt("soundSet", stored);
        relaunch();
        EXPECT_FLOAT_EQ(audio.musicVolume(), music) << stored;
        EXPECT_FLOAT_EQ(audio.effectsVolume(), effects) << stored;
    }
}

TEST_F(Launch, TitleTakesOneTouchOnceTheSplashHasGone) {
    const support::SoundRecorder sounds;
    launch();
    EXPECT_EQ(sounds.tunes, std::vector<std::string>{"sound/title.mp3"});
    savePicture("splash");
    // These touches come about 1 and 2.5 seconds after the start, while the splash still shows,
    // and must be ignored. After a further 0.6 seconds the title accepts one.
    for (const double seconds : {1.0, 1.5}) {
        play(seconds);
        tap(engine::Point{320, 480});
        EXPECT_FALSE(TitleScene::checktouch);
    }
    play(0.6);
    EXPECT_TRUE(showsText("Ver " + store().gameVersion));
    savePicture("title");

    tap(engine::Point{5, 955});
    EXPECT_TRUE(GlobalLoading::isShown());
    // The second touch arrives while the first is still being answered. It must not send another
    // request, which the count of one below confirms.
    tap(engine::Point{320, 480});
    waitForScene(GotoScene::Update);
    EXPECT_EQ(local.served<GM_VerErr>(), 1);
}

TEST_F(Launch, FirstStartInstallsTheDataAndTheSecondDownloadsNothing) {
    // This file serves as a marker: an update that installs data deletes it, while a start that
    // finds its data current leaves it alone.
    writable().write("hideADIDs.resdb", "");
    launch();
    touchTitle();
    waitFor<LoadScene>();
    waitUntil([] { return showsText("3/3"); });
    savePicture("update");
    waitForUpdate();
    EXPECT_EQ(store().dataVersion, local.dataVersion());
    EXPECT_TRUE(writable().contains("data/points"));
    EXPECT_FALSE(writable().contains("hideADIDs.resdb"));

    writable().write("hideADIDs.resdb", "");
    launchToLogin();
    EXPECT_EQ(timesLogged("zippath:"), 1);
    EXPECT_EQ(store().dataVersion, local.dataVersion());
    EXPECT_TRUE(writable().contains("hideADIDs.resdb"));
}

TEST_F(Launch, WithTheServerDownTheNextTouchTriesAgain) {
    local.stop();
    launch();
    touchTitle();
    answerBox(2);
    local.start();
    touchTitle();
    waitForUpdate();
}

TEST_F(Launch, RecoversFromABadAddressAndFromAGameServerThatRefuses) {
    support::LoopbackHttpServer updates;
    store().updateAddress = updates.url();
    launch();
    // The first line can't be parsed at all. The second is well formed but names a port where
    // nobody answers, so the failure comes one step later, with the same box.
    for (const char* line : {"nonsense", "127.0.0.1:1,1,0"}) {
        updates.serve("/" + store().gameVersion + "/ip_data_android.txt", line);
        touchTitle();
        answerBox(2);
    }
    EXPECT_EQ(store().ipDataValue1, 1);
    store().updateAddress = local.updateAddress();
    touchTitle();
    waitForUpdate();
}

TEST_F(Launch, TitleTakesTouchesAgainAfterTheMaintenanceNotice) {
    local.onReply<GM_VerErr>([](GM_VerErr& reply) { reply.serverState = GM_VerErr::kMaintenance; });
    launch();
    touchTitle();
    answerBox(15);
    // The notice comes up a second time and has to be answered again before the title is free.
    answerBox(15);
    local.onReply<GM_VerErr>([](GM_VerErr&) {});
    touchTitle();
    waitForUpdate();
}

TEST_F(Launch, AFailedUpdateLeadsBackToTheTitleAndALaterOneSucceeds) {
    // Too little free storage makes the update fail after its scene has opened. The data version
    // must stay empty, or the next attempt would take the data for installed.
    java.setFreeStorage(5);
    launch();
    touchTitle();
    waitFor<LoadScene>();
    waitFor<TitleScene>();
    ASSERT_EQ(messageBoxes().size(), 1U);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Update);
    EXPECT_EQ(store().dataVersion, "");

    java.setFreeStorage(500);
    touchTitle();
    waitForUpdate();
    EXPECT_EQ(store().dataVersion, local.dataVersion());
}

TEST_F(Launch, AnUpdateLeftUnfinishedLetsTheScreenSleepAgain) {
    launch();
    touchTitle();
    waitFor<LoadScene>();
    ASSERT_TRUE(logged("Avoid sleep: true"));
    // As the connection watchdog's box does.
    engine::Director::shared().replaceScene(TitleScene::scene());
    waitFor<TitleScene>();
    EXPECT_TRUE(logged("Avoid sleep: false"));
}

TEST_F(Launch, FriendPicturesAreClearedAfterThreeHours) {
    constexpr double kHour = 3600;
    const struct {
        double hoursLater;
        bool kept;
    } cases[] = {{0, false}, {2.5, true}, {2.5, false}, {25, true}};
    // The clock keeps running from case to case. The first start clears the folder; 2.5 hours
    // later a picture is kept, and another 2.5 hours make five since the clearing, so it goes.
    for (const auto& [hoursLater, kept] : cases) {
        engine::Clock::shared().advance(hoursLater * kHour);
        writable().write("_TmpFBImg_/friend.png", "");
        // Building the scene is enough to trigger the clearing; it needn't be run.
        LoadScene::scene();
        EXPECT_EQ(writable().contains("_TmpFBImg_/friend.png"), kept) << hoursLater;
    }
}

TEST_F(Launch, FiveMinutesAwayMeanANewLogIn) {
    const support::SoundRecorder sounds;
    launch();
    goAway(1000);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Title) << "there is no server to log in to yet";
    touchTitle();
    waitForUpdate();
    open(GotoScene::Garage);

    // One second short of the limit: the player stays in the garage. The two effect pauses counted
    // below are this absence and the one at the title.
    goAway(299);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::Garage);
    EXPECT_FALSE(store().isLongAbsence);
    EXPECT_EQ(sounds.effectPauses, 2);
    EXPECT_FALSE(sounds.musicPaused);

    // Exactly 300 seconds already count as a long absence.
    goAway(300);
    waitForScene(GotoScene::Login);
    EXPECT_TRUE(store().isLongAbsence);
}

}  // namespace
