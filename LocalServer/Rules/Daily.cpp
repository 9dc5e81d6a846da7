/*
 * Runs what changes from day to day: the mission with the slot machine that it opens, and the
 * log-in calendar. turnDay replaces the player's daily state, advanceMission counts deeds up to
 * the goal, and a finished mission allows one pull, which is owed until the game reports its
 * result. The calendar keeps a day of its own, so advanceCalendar may be called from several
 * places and gives a reward on the first call of a day alone.
 */
#include "LocalServer/Rules/Daily.h"

#include <algorithm>

#include "DataBase/ParameterInfo.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

// clang-format off
constexpr std::array<Item, 24> kCalendar{{
    {ItemStars, 0, 100}, {ItemTool, 12, 2},   {ItemPCoins, 0, 3},  {ItemStars, 0, 200},
    {ItemTool, 11, 2},   {ItemHead, 4, 1},    {ItemStars, 0, 300}, {ItemPCoins, 0, 5},
    {ItemTool, 17, 2},   {ItemStars, 0, 400}, {ItemTool, 13, 2},   {ItemBody, 7, 1},
    {ItemStars, 0, 400}, {ItemTool, 15, 3},   {ItemPCoins, 0, 8},  {ItemStars, 0, 500},
    {ItemTool, 16, 3},   {ItemTire, 10, 1},   {ItemStars, 0, 600}, {ItemPCoins, 0, 10},
    {ItemTool, 20, 3},   {ItemStars, 0, 800}, {ItemPCoins, 0, 15}, {ItemHead, 14, 1},
}};
// clang-format on

// The slot machine runs in the game. These are the results that it can give.
constexpr int kLargestSpin = 999 * 5;
constexpr int kLowestSecondFactor = 3;
constexpr int kHighestSecondFactor = 6;
constexpr int kStarsPerPCoin = 400;
constexpr int kTutorialSlotStep = 51;

struct Goal {
    int count = 1;
    int detail = 0;
};

// The first mission value is the count and the second the detail. An unknown mission, or a row
// without values, leaves a goal of 1 and a detail of 0.
Goal goalOf(const Visit& visit) {
    Goal goal;
    if (const DailyInfo* row = visit.catalog.missions.getInfo(visit.player.today.missionID)) {
        if (!row->missionValues.empty()) goal.count = row->missionValues[0];
        if (row->missionValues.size() > 1) goal.detail = row->missionValues[1];
    }
    return goal;
}

/// Whether the machine can pay that total at that price; price 0 stands for no second pull.
bool isSlotResult(int total, int price) {
    if (price == 0) return total > 0 && total <= kLargestSpin;
    // The second pull multiplies the first by 3 to 6, and its price depends on the first: 2 for up
    // to 400 stars, 3 for up to 800. A total of 2400 at price 3 passes, since factor 3 gives a
    // first pull of 800; at price 5 no factor fits.
    for (int factor = kLowestSecondFactor; factor <= kHighestSecondFactor; ++factor) {
        const int first = total / factor;
        if (total % factor == 0 && isSlotResult(first, 0) && price == (first - 1) / kStarsPerPCoin + 2)
            return true;
    }
    return false;
}

void collectSlot(Visit& visit, int total, int price) {
    Player& player = visit.player;
    // The tutorial has one pull of its own, which the game does not announce.
    const bool isLesson = player.tutorialStep != Player::kTutorialOver &&
                          !player.finishedSteps.contains(kTutorialSlotStep) && !player.tutorialSlotCollected;
    // Payment stands last, so a refused result costs nothing. The check before it lets no negative
    // price through to pay.
    if ((!isLesson && !player.slotOwed) || !isSlotResult(total, price) || !visit.pay(ItemPCoins, price))
        return;
    // An owed pull is used up first. Without one this was the tutorial's pull, which is marked so
    // that it cannot be collected again.
    if (!std::exchange(player.slotOwed, false)) player.tutorialSlotCollected = true;
    visit.grant({ItemStars, 0, total});
}

void actOnMission(Visit& visit, GM_DailyMission& message) {
    Today& today = visit.player.today;
    const Goal goal = goalOf(visit);
    if (message.dailyState == GM_DailyMission::kSlotPulled) {
        // One pull a day, and only with the goal reached. slotOwed lies outside today, so a pull
        // that is not yet collected outlives the change of day.
        if (!today.slotPulled && today.missionProgress >= goal.count)
            today.slotPulled = visit.player.slotOwed = true;
    } else if (message.dailyState != GM_DailyMission::kAskMission) {
        // Any other state is itself the total won, with the price of the second pull in
        // dailyValue.
        collectSlot(visit, message.dailyState, message.dailyValue);
    }

    const bool namesProp = Mission{today.missionID} == Mission::BringProp;
    message.MissionID = today.missionID;
    message.item_type = namesProp ? ItemTool : 0;
    message.item_id = namesProp ? goal.detail : 0;
    message.doCount = today.missionProgress;
    message.wantCount = goal.count;
    message.isPass = today.slotPulled ? 1 : 0;
}

void sendCalendar(Visit& visit, GM_DayLogin& message) {
    // The day has turned since the log-in. The game would not notice a reward put straight into its purse.
    if (const std::optional<Item> reward = advanceCalendar(visit))
        visit.player.post(visit.systemMail(*reward));

    message.loginDay = visit.player.calendar.position;
    // The first reply after the calendar has moved says false, and later ones say true.
    message.isReceived = std::exchange(visit.player.calendar.shown, true);
    for (const Item& reward : kCalendar) {
        DayData& day = message.days.emplace_back();
        day.day = static_cast<int>(message.days.size());
        day.itemType = reward.type;
        day.itemID = reward.id;
        day.itemCount = reward.count;
    }
}

}  // namespace

void turnDay(Visit& visit) {
    Player& player = visit.player;
    const int day = dayOf(visit.now);
    // A clock that was set back does not start another day either.
    if (day <= player.today.day) return;

    std::vector<int> missions;
    visit.catalog.missions.getDataIDs(missions);
    if (player.level < ParameterInfo::getOpenPVPLV())
        std::erase(missions, static_cast<int>(Mission::RunEventRaces));

    // Fields not named here return to their defaults, which clears the day's limits. The mission
    // follows from the day number: day 20000 with 6 missions takes index 2. Players with the same
    // list thus share the same mission.
    player.today = {.day = day, .missionID = missions.empty() ? 0 : missions[day % missions.size()]};
}

void advanceMission(Visit& visit, Mission deed, int detail) {
    Today& today = visit.player.today;
    const Goal goal = goalOf(visit);
    // A prop must be the very one asked for, while for other deeds the detail is a minimum: a goal
    // of 500 stars is met by 600 and not by 499. Each call adds at most one to the progress.
    const bool counts = deed == Mission::BringProp ? detail == goal.detail : detail >= goal.detail;
    if (Mission{today.missionID} == deed && counts)
        today.missionProgress = std::min(today.missionProgress + 1, goal.count);
}

std::optional<Item> advanceCalendar(Visit& visit) {
    Calendar& calendar = visit.player.calendar;
    const int day = dayOf(visit.now);
    if (day <= calendar.lastDay) return std::nullopt;
    // Positions run from 1 to 24 and then start over: 23 leads to 24, and 24 to 1. Days without a
    // visit skip nothing, since the position moves by one however many have passed.
    calendar = {.lastDay = day,
                .position = calendar.position % static_cast<int>(kCalendar.size()) + 1,
                .shown = false};
    return kCalendar.at(calendar.position - 1);
}

void addDailyRules(Routes& routes) {
    routes.on(actOnMission);
    routes.on(sendCalendar);
}

}  // namespace localserver
