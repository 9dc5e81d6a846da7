/*
 * Checks the device services by what they leave behind: log lines, delegate calls and the address
 * that the browser receives. A test calls the native function, lets frames pass where the answer
 * comes later, and then compares. Where the machine's own state matters, such as storage or
 * network, the Java side can be told what to answer.
 */
#include <filesystem>

#include "Engine/Files/Settings.h"
#include "Platform/CommFunc.h"
#include "Platform/Device/CrossVideoPlayer.h"
#include "Platform/Device/PowerUtility.h"
#include "Platform/Device/WebCommon.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Platform/Services/SDKWrapUtil.h"
#include "Platform/Services/ServiceStarters.h"
#include "Platform/WZCommon.h"
#include "Tests/Platform/JavaTest.h"

using testing::ElementsAre;

namespace {

using Device = JavaTest;

struct BrowserListener : WZCommon::OpenUIDelegate {
    void openURL_ActEnd() override { ++ends; }
    int ends = 0;
};

TEST_F(Device, TheBrowserGetsWebAddressesOnlyAndNoShellSeesThem) {
    BrowserListener listener;
    // The first two are no web addresses, yet each call returns true and reports its end; only the
    // third must reach the browser.
    for (const char* address : {"file:///etc/passwd", "--help", "https://h.invalid/?$(id);a ก🍩"}) {
        // The listener counts over all three addresses, so the wait is for a count above the
        // earlier one.
        const int before = listener.ends;
        EXPECT_TRUE(WZCommon::openURLByBrowser(address, &listener));
        ASSERT_TRUE(java.waitUntil([&] { return listener.ends > before; })) << address;
    }
    // Only the space and the characters beyond ASCII are escaped; the dollar sign, brackets and
    // semicolon arrive literally, as no shell has read them.
    EXPECT_EQ(java.waitForBrowser(), "https://h.invalid/?$(id);a%20%E0%B8%81%F0%9F%8D%A9");

    WebCommon::openUrl("http://h.invalid/");
    EXPECT_EQ(java.waitForBrowser(), "http://h.invalid/");
}

TEST_F(Device, TheBrowsersEndReachesNoListenerThatIsGoneOrReplaced) {
    // The temporary listener is destroyed at the end of this statement, before the step that would
    // deliver the end.
    WZCommon::openURLByBrowser("refused", std::make_unique<BrowserListener>().get());
    step();

    BrowserListener replaced;
    WZCommon::openURLByBrowser("refused", &replaced);
    WZCommon::openURLByBrowser("refused", nullptr);
    step();
    EXPECT_EQ(replaced.ends, 0);
}

TEST_F(Device, LeavingReplacesTheRemindersByThoseWithAText) {
    // Just one text is set, so both old reminders are cancelled but only one is placed again.
    engine::Settings::shared().setString("postmessage2", kHardText);
    CommFunc::setLocalPushWhenExit();
    EXPECT_THAT(linesOf("Notification"),
                ElementsAre("Notification 0 cancelled", "Notification 1 cancelled",
                            "Notification 1 at 18:00 (not shown): Quillfen: " + kHardText));
}

TEST_F(Device, AnswersForTheMachineUnlessATestSaysOtherwise) {
    const int free = PowerUtility::getDeviceAvailableSize();
    EXPECT_GT(free, 0);
    // Shifting by 20 turns bytes into MiB, the unit of the answer. The bound is the whole
    // capacity, as free space may change between two readings.
    EXPECT_LE(free, std::filesystem::space(writable().path()).capacity >> 20);
    EXPECT_TRUE(WebCommon::isConnetNet());
    EXPECT_FALSE(WZCommon::isAppInstalled("com.example.other"));
    PowerUtility::setAvoidSleep(true);
    EXPECT_TRUE(logged("Avoid sleep: true"));

    java.setFreeStorage(5000);
    java.setConnected(false);
    EXPECT_EQ(PowerUtility::getDeviceAvailableSize(), 5000);
    EXPECT_FALSE(WebCommon::isConnetNet());
}

TEST_F(Device, ServicesStartInOrderAndNoKeyIsLogged) {
    SDKWrapUtil::init();
    SDKWrapUtil::initInOnCreate();
    PartyAndroidHelper().trackEvent(7);
    PartyAndroidHelper().trackPayment("pack", 1.5F, "THB", 2);
    JNILib::callStaticVoid("com/tapjoy/OfferWallControl", "reportConnected", "()V");
    step();

    // The whole log is compared, so an extra line, for instance one with a key, fails the test.
    EXPECT_THAT(logLines(), ElementsAre("Install tracking (off): start", "Offer wall (off): connect",
                                        "Conversion tracking (off): connect", "Advertising (off): start",
                                        "Install tracking (off): event 7",
                                        "Install tracking (off): 2 x pack for 1.5 THB"));
}

TEST_F(Device, AVideoPlaysFromItsFileOrByItsBareName) {
    struct : CrossVideoPlayerDelegate {
        void didBegin() override { events += '('; }
        void didEnd() override { events += ')'; }
        std::string events;
    } delegate;

    const std::string downloaded = writable().path("intro.mp4");
    // The bare name loses its folder and its last extension: "movies/part.1.mp4" becomes "part.1".
    // The last two paths leave no name, so they play nothing and report nothing.
    for (const std::string& path :
         std::vector<std::string>{downloaded, "movies/part.1.mp4", "movies/", "movies/.mp4"})
        CrossVideoPlayer::play(path, &delegate, false);
    step();
    EXPECT_THAT(linesOf("Video"),
                ElementsAre("Video (not shown): file " + downloaded, "Video (not shown): resource part.1"));
    // Each video ends before the next begins; overlapping ones would give "(())".
    EXPECT_EQ(delegate.events, "()()");
}

}  // namespace
