/*
 * Checks the parts of ZQLib that deal with time, dates, random numbers, folders, logging and
 * textures. Tests that depend on time freeze the engine's clock first, which makes exact results
 * possible. The order of calls matters in places, because the date singleton and randTool carry
 * state from one call to the next. Failures are judged by the returned value and, for assertions
 * and pictures, by the logged error as well.
 */
#include "Engine/Render/TextureCache.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/OtherUtil/FileDecodeLoader.h"
#include "ZQLib/OtherUtil/ZQCommUtil.h"
#include "ZQLib/OtherUtil/ZQDateClass.h"
#include "ZQLib/OtherUtil/ZQLog.h"
#include "ZQLib/OtherUtil/ZQRand.h"

#include <sys/stat.h>

#include <set>

namespace zqLib {
namespace {

using Utility = LibraryTest;

TEST_F(Utility, ElapsedTimeIsRightAcrossTheWrapOfTheSystemTime) {
    // The low 32 bits start 500 ms short of the largest int, so two seconds later the system time
    // has turned negative. The elapsed time must still come out as 2000.
    engine::Clock::shared().freeze((400LL << 32) + INT32_MAX - 500);
    const int before = CommonFunc::getSystemTime();
    frame(2);
    EXPECT_LT(CommonFunc::getSystemTime(), before);
    EXPECT_EQ(CommonFunc::millisecondsSince(before), 2000);
}

TEST_F(Utility, DatesAreLocalAndFollowTheEnginesClock) {
    // POSIX zones count westward, so -7 means seven hours ahead of UTC. tzset makes the C library
    // take up the change.
    setenv("TZ", "<+07>-7", 1);
    tzset();
    constexpr std::time_t kSundayEvening = 1401638399;  // 22:59:59 on 1 June 2014, there
    engine::Clock::shared().freeze(kSundayEvening * 1000);

    ZQDateClass* date = ZQDateClass::singleton();
    EXPECT_EQ(date->getCurrentTimeInSecond(true), kSundayEvening);
    EXPECT_EQ(date->getYear(), 2014);
    EXPECT_EQ(date->getDayOfWeek(), 7);

    // Months count from 1 and surplus days roll over: 33 May is 2 June, one day after the frozen
    // evening. getDay still answers from the date held before, 1 June.
    date->makeTimeByNormal(2014, 5, 33, 22, 59, 59, false);
    EXPECT_EQ(date->makeTime(), kSundayEvening + 24 * 3600);
    EXPECT_EQ(date->getDay(), 1);

    EXPECT_EQ(getTimeFormatByTime(kSundayEvening + 3601).str(), "06:02 00:00");
    // Formatting a time moved the shared date on to Monday, 2 June, so days of the week run from
    // Monday as 1 to Sunday as 7.
    EXPECT_EQ(date->getDayOfWeek(), 1);
    EXPECT_EQ(ZQDateClass::singleton(true), nullptr);
}

TEST_F(Utility, RandomNumbersRepeatWithTheClocksSeedAndStayInRange) {
    // A new ZQRand takes its seed from the clock, where freeze puts it as the second argument.
    const auto firstDraw = [](int seed) {
        engine::Clock::shared().freeze(0, seed);
        return ZQRand().nextInt();
    };
    EXPECT_EQ(firstDraw(1), firstDraw(1));
    EXPECT_NE(firstDraw(1), firstDraw(2));

    randTool.seed(123456789);
    srand48(123456789);
    EXPECT_EQ(randTool.nextInt(), lrand48());

    std::set<int> seen;
    for (int draws = 0; draws < 200; ++draws) {
        seen.insert(randTool.nextInt(-1, 1));
        // Above 2^24 floats lie two apart, so a draw can only round to the lower bound or to the
        // upper one, and the upper one must not be returned.
        EXPECT_EQ(randTool.nextFloat(1 << 24, (1 << 24) + 2), 1 << 24);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(randTool.nextInt(0), 0);
    // A reversed range gives its first bound. The full int range below has a span that no int can
    // hold.
    EXPECT_EQ(randTool.nextInt(5, 4), 5);
    EXPECT_LT(randTool.nextInt(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST_F(Utility, FoldersHonourTheUmaskAndFailuresAreReported) {
    const support::TemporaryFolder folder;
    // The mask 027 turns 0777 into 0750. It holds for the whole process, so it is put back before
    // anything else is created.
    const mode_t oldMask = umask(027);
    EXPECT_EQ(CommonFunc::createMutiDirectory(folder.path("a//b/")), 0);
    umask(oldMask);
    struct stat status {};
    ASSERT_EQ(stat(folder.path("a/b").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0750U);
    // A folder that already exists counts as success; a plain file of that name, below, does not.
    EXPECT_TRUE(CommonFunc::createDirectory(folder.path("a")));

    const std::string file = folder.write("file", "");
    EXPECT_FALSE(CommonFunc::createDirectory(file));
    EXPECT_EQ(CommonFunc::createMutiDirectory(file + "/below"), -1);
}

TEST_F(Utility, ALogTagCanBeSwitchedOffAndAssertionsCarryOn) {
    ZQLogSystemClass log;
    log.setTagToShow("quiet", false);
    log.showLog("quiet", "hidden");
    // A message is cut to 16383 characters, and a tag may be a number.
    log.showLog(7, "%s", std::string(20000, 'x').c_str());
    EXPECT_FALSE(logged("hidden"));
    EXPECT_TRUE(logged("[7] " + std::string(16383, 'x') + "\n"));

    Assert(true, "fine");
    ZQassert(false, "broken");
    EXPECT_TRUE(takeError("Assert failed: broken") && logged("UtilityTest.cpp"));
    // An empty message keeps a failed assertion from being reported as an error.
    ZQassert(false, "");
    EXPECT_FALSE(takeError("Assert failed"));
}

TEST_F(Utility, SteppedValuesStopOrWrapAtTheirLimit) {
    EXPECT_EQ(incValue(-9, 2, 0, 5, false), 0);
    // 5 + 2 would pass the limit of 5; the last argument chooses between staying there and
    // starting again at 0.
    EXPECT_EQ(incValue(5, 2, 0, 5, false), 5);
    EXPECT_EQ(incValue(5, 2, 0, 5, true), 0);
    EXPECT_EQ(decValue(9, 0, 5, 0, false), 4);
    EXPECT_EQ(decValue(0, 1, 5, 0, true), 5);
}

TEST_F(Utility, APictureBecomesACachedTexture) {
    const support::TemporaryPackage package;
    // Two pixels of four bytes each, all 255: opaque white.
    const auto png = engine::Image{2, 1, Bytes(8, 255)}.encodePng();
    package.write("dot.png", std::string(png.begin(), png.end()));

    const auto frame = FileDecodeLoader::createSpriteFrame("dot.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->rect, engine::Rect(0, 0, 2, 1));
    // Comparing addresses proves that the frame uses the cache's own texture and not a second
    // copy.
    EXPECT_EQ(frame->texture.get(), engine::TextureCache::shared().find("dot.png"));

    EXPECT_FALSE(FileDecodeLoader::createSpriteFrame("none.png"));
    EXPECT_TRUE(takeError("file not exist !!!") && takeError("none.png"));
}

}  // namespace
}  // namespace zqLib
