/*
 * Plays through the tutorial, the daily mission with its slot, the login calendar and the settings
 * by sending the game's requests to a test server. finishStep() and sendDaily() wrap the two
 * requests used most, where 0 only asks for the present state. Tests set up a day with
 * server.edit(), move time on with pass(), and read the result from a reply or from saved(). Order
 * matters within a test, since each request changes the same saved player.
 */
#include "DataBase/DataBase.h"
#include "Server/Messages/SettingMessages.h"
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

class DailyRules : public RulesFixture {
protected:
    GM_Teaching finishStep(int step) {
        return ask<GM_Teaching>([&](auto& request) { request.step = step; });
    }

    GM_DailyMission sendDaily(int state, int value = 0) {
        return ask<GM_DailyMission>([&](auto& request) {
            request.dailyState = state;
            request.dailyValue = value;
        });
    }
};

TEST_F(DailyRules, TheTutorialIsKeptAndItsGiftsComeOnce) {
    EXPECT_EQ(finishStep(0).step, -1);
    EXPECT_EQ(finishStep(13).grants.size(), 1U);
    // Steps 20 and 13 come again and 777 is not kept. The step stays at 20, so it neither falls
    // back to 13 nor jumps ahead, and the tire stays at one copy.
    for (const int step : {20, 13, 20, 777})
        finishStep(step);
    EXPECT_EQ(finishStep(0).step, 20);
    EXPECT_EQ(saved().stars, 1009);
    EXPECT_EQ(saved().parts[ItemTire].at(2), 1);
    finishStep(99999);
    EXPECT_EQ(finishStep(14).step, 99999);
}

TEST_F(DailyRules, TheTutorialsSlotPaysOnce) {
    sendDaily(1800, 3);
    sendDaily(1800, 3);
    // Paid twice, the slot would leave 4600 stars and 94 pcoins.
    EXPECT_EQ(saved().stars, 2800);
    EXPECT_EQ(saved().pcoins, 97);
    EXPECT_FALSE(sendDaily(0).isPass);
}

TEST_F(DailyRules, TheSlotPaysOnceADayForAFinishedMission) {
    finishStep(99999);
    server.edit([](Player& player) { player.today.missionID = 304; });
    EXPECT_FALSE(sendDaily(1).isPass);
    // This comes before the mission is finished. It must not use up the day's payout, or the 1200
    // below would not be paid.
    sendDaily(500);

    raceStage(1, 90, false);
    raceStage(1, 65);
    EXPECT_EQ(sendDaily(0).doCount, 1);
    raceStage(1, 65);
    EXPECT_TRUE(sendDaily(1).isPass);

    const Player before = saved();
    // The first four pairs of total and price are refused without using up the payout. The first
    // 1200 for 2 is paid and its repeat is not, so stars rise by 1200 and pcoins fall by 2.
    for (const auto& [total, price] :
         {std::pair{5000, 0}, {-5, 0}, {29970, 2}, {900, -3}, {1200, 2}, {1200, 2}})
        sendDaily(total, price);
    sendDaily(1);
    sendDaily(500);
    EXPECT_EQ(saved().stars, before.stars + 1200);
    EXPECT_EQ(saved().pcoins, before.pcoins - 2);

    pass(kDay);
    const auto tomorrow = sendDaily(0);
    EXPECT_FALSE(tomorrow.isPass);
    EXPECT_EQ(tomorrow.doCount, 0);
    EXPECT_GT(tomorrow.wantCount, 0);
}

TEST_F(DailyRules, MissionsCountOnlyWhatTheyAskFor) {
    const auto progressAfter = [&](int mission, const std::function<void()>& deeds) {
        // Progress goes back to 0 for each case, so doCount comes from the deeds of that case
        // alone.
        server.edit(
            [&](Player& player) { player.today.missionID = mission, player.today.missionProgress = 0; });
        deeds();
        return sendDaily(0).doCount;
    };
    const auto bring = [&](int prop) { ask<GM_UseTools>([&](auto& request) { request.toolIDs = {prop}; }); };
    EXPECT_EQ(progressAfter(303, [&] { raceStage(1, 80, false); }), 1);
    EXPECT_EQ(progressAfter(305, [&] { raceStage(1, 130), raceStage(1, 100); }), 1);
    EXPECT_EQ(progressAfter(306, [&] { bring(12); }), 0);
    EXPECT_EQ(progressAfter(306, [&] { bring(11); }), 1);
    EXPECT_EQ(progressAfter(402, [&] { ask<GM_TurnEgg>([](auto& request) { request.gachaID = 2; }); }), 1);
}

TEST_F(DailyRules, TheCalendarGrantsOneRewardADayAndStartsOver) {
    const auto first = ask<GM_DayLogin>();
    ASSERT_EQ(first.days.size(), 24U);
    EXPECT_EQ(first.loginDay, 1);
    EXPECT_FALSE(first.isReceived);
    EXPECT_TRUE(ask<GM_DayLogin>().isReceived);
    EXPECT_EQ(ask<GM_InitData>().playerData.cookie, 1000);

    DataBase::share()->init();
    for (const DayData& day : first.days) {
        // Each line reads as "if, then": types up to ItemHead must be known as dress, and tools as
        // specials. The database has to be initialised first.
        EXPECT_TRUE(day.itemType > ItemHead || DataBase::share()->getDressInfo(day.itemType, day.itemID));
        EXPECT_TRUE(day.itemType != ItemTool || DataBase::share()->getSpecialInfo(day.itemID));
    }

    // Position 24 is the last of the 24 days. Three days later the calendar is at day 1, with one
    // reward paid and nothing for the days between.
    server.edit([](Player& player) { player.calendar.position = 24; });
    pass(3 * kDay);
    EXPECT_EQ(ask<GM_InitData>().playerData.cookie, 1000 + first.days[0].itemCount);
    EXPECT_EQ(ask<GM_DayLogin>().loginDay, 1);

    // Midnight passes while the game runs.
    pass(kDay);
    EXPECT_EQ(ask<GM_DayLogin>().loginDay, 2);
    EXPECT_TRUE(ask<GM_InitData>().playerData.ToolData.empty());
    // The reward for a day that begins during play arrives by mail and is not added to the tools
    // directly.
    EXPECT_EQ(listMail().at(0).itemID, first.days[1].itemID);
}

TEST_F(DailyRules, AnAdvertIsSentEvenWhenAllHaveBeenHidden) {
    const auto now = engine::Clock::shared().epochSeconds();
    // All three are hidden, and advert 2, hidden longest ago at 60 seconds, is the one sent.
    server.edit([&](Player& player) { player.advertsHiddenAt = {{1, now}, {2, now - 60}, {3, now - 30}}; });
    EXPECT_EQ(ask<GM_GameSet>().gameSetLists[DataBase::kAdvertList].at(0).info_value, 2);
}

TEST_F(DailyRules, SettingsAndTextsAreWhatTheScreensNeed) {
    const auto settings = ask<GM_GameSet>();
    EXPECT_EQ(settings.gameSetLists[DataBase::kMoneyBonusList].at(0).info_value, 1);
    EXPECT_EQ(settings.gameSetValue, 1);
    EXPECT_FALSE(settings.gameSetLists[DataBase::kAdvertList].empty());
    // The text must have exactly one comma, which splits it into two parts.
    EXPECT_EQ(std::ranges::count(ask<GM_getMessage>().message, ','), 1);
    EXPECT_FALSE(ask<GM_Announce>().announcements.at(0).announceText1.empty());
    EXPECT_EQ(ask<GM_TurnEgg>([](auto& request) { request.mode = GM_TurnEgg::kAskRates; }).rate2, 1);
}

}  // namespace
}  // namespace localserver
