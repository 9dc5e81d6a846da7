/*
 * Finds opponents for a race and pays out its result. For an event race the search takes the
 * ticket and notes the race in `enteredEvent`; the key is spent by a separate message, which sets
 * `racePaid`. The result is paid only if both the key and the admission hold, and settling uses
 * them up, so the same result sent twice pays once. After that come the stars and experience, then
 * for a win the best time and the prize, and last the rank and the missions.
 */
#include "LocalServer/Rules/Racing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "LocalServer/Rules/Crowd.h"
#include "LocalServer/Rules/Daily.h"
#include "LocalServer/Rules/Keys.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Rules/Rankings.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Standings.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

constexpr float kThreeStarSeconds = 60;
constexpr float kTwoStarSeconds = 120;

// Bounds on what a client may claim.
constexpr float kShortestRace = 1;
constexpr float kLongestRace = 3600;
constexpr int kMostStarsCollected = 500;
constexpr int kMostRacers = 4;

constexpr int kLosersShareOfExp = 4;  // a quarter
constexpr int kLevelUpPCoins = 3;
constexpr int kEventWinPCoins = 1;  // the game adds this one by itself

/// By a race's place among the featured ones: the ticket that it takes, and the one that winning it brings.
constexpr int kNoTicket = 0;
// The two tables form a ladder: the first race is open to all and its win brings the area ticket,
// which the second takes; winning that brings the nation ticket for the third, whose win brings
// none.
constexpr std::array<int, 3> kTicketTaken{kNoTicket, ItemAreaTicket, ItemNationTicket};
constexpr std::array<int, 3> kTicketWon{ItemAreaTicket, ItemNationTicket, kNoTicket};

// Expects a featured race. For another id the search ends one past the last, and with three
// featured races `at` then throws, so callers check `isRace` first.
int ticketFor(const Catalog& catalog, int raceID, const std::array<int, 3>& tickets) {
    const auto featured = catalog.featuredRaces();
    return tickets.at(std::ranges::find(featured, raceID) - featured.begin());
}

// Takes the ticket when the race is set up, not when it ends. Without a ticket in hand it changes
// nothing and returns false, and the reply then lists no racers.
bool enterEvent(Visit& visit, int raceID) {
    if (const int ticket = ticketFor(visit.catalog, raceID, kTicketTaken); ticket != kNoTicket) {
        const auto held = visit.player.tickets.find(ticket);
        if (held == visit.player.tickets.end() || held->second <= 0) return false;
        --held->second;
    }
    visit.player.enteredEvent = raceID;
    return true;
}

/// How far from the sender's level the farthest other player's is.
int farthestLevel(const Visit& visit) {
    const int level = visit.player.level;
    int farthest = 0;
    // The differences are taken in 64 bits because levels at opposite ends of the `int` range
    // would overflow. With no stored levels, only the computer players count.
    if (const auto range = visit.store.levelRange())
        farthest = static_cast<int>(std::max(std::abs(std::int64_t{range->first} - level),
                                             std::abs(std::int64_t{range->second} - level)));
    for (const Player& computer : visit.catalog.computerPlayers)
        farthest = std::max(farthest, std::abs(computer.level - level));
    return farthest;
}

void findOpponents(Visit& visit, GM_BattleData& message) {
    message.players.clear();
    if (!isRace(visit.catalog, message.raceType, message.race_id)) return;
    if (message.raceType == kEventRace && !message.isTrail && !enterEvent(visit, message.race_id)) return;

    // Someone of about the player's level, but not always the same one: those within the tolerance at
    // random, then those one level further away, and so on.
    constexpr int kLevelTolerance = 2;
    const std::set<int> excluded(message.excludeIDs.begin(), message.excludeIDs.end());
    // The number includes the sender, who is the first racer, so at least one opponent is looked
    // for.
    const int wanted = std::clamp(message.gamePlayerNumber, 2, kMostRacers);
    const int level = visit.player.level;
    const int farthest = std::max(farthestLevel(visit), kLevelTolerance);
    std::vector<int> racers{visit.player.id};
    // At level 10 the first round looks at levels 8 to 12, the next only at 7 and 13, then at 6
    // and 14. It stops at the farthest level that exists, so the reply may hold fewer racers than
    // were wanted.
    for (int distance = kLevelTolerance; std::ssize(racers) < wanted && distance <= farthest; ++distance) {
        const Seeking seeking{.lowestLevel = level - distance,
                              .highestLevel = level + distance,
                              .nearLevel = level,
                              .leastDistance = distance == kLevelTolerance ? 0 : distance};
        const auto found = pickAtRandom(
            visit, seeking, static_cast<std::size_t>(wanted) - racers.size(),
            [&](int id) { return !excluded.contains(id); }, Among::PeopleAndComputers);
        racers.insert(racers.end(), found.begin(), found.end());
    }
    for (const int id : racers)
        message.players.push_back(racerOf(visit.catalog, visit.seenOn(id, message.raceType, message.race_id),
                                          message.raceType, message.race_id));
}

/// Uses up the key, and the ticket, that were spent on the race.
bool settleEntry(Visit& visit, const GM_Result& result) {
    Player& player = visit.player;
    if (!isRace(visit.catalog, result.raceType, result.raceID)) return false;
    // A stage is open up to the player's furthest point. An event race must be the one entered,
    // unless it takes no ticket. The entry is cleared even when it does not match.
    const bool admitted = result.raceType == kStageRace
                              ? result.raceID <= player.pointID
                              : std::exchange(player.enteredEvent, 0) == result.raceID ||
                                    ticketFor(visit.catalog, result.raceID, kTicketTaken) == kNoTicket;
    // The exchange stands before `admitted` so that the key is used up even if the race is
    // refused; the other way round, it would remain for another result.
    return std::exchange(player.racePaid, false) && admitted;
}

/// The game starts each new level at no experience, so what is left over is dropped here too.
void addExperience(Visit& visit, GM_Result& reply) {
    Player& player = visit.player;
    const PlayerInfo* level = visit.catalog.levels.getInfo(player.level);
    player.exp += reply.exp;
    // At the last level, experience goes on adding up without effect. Otherwise one race brings
    // one level at most: with 100 needed, 90 plus 30 gives the next level at 0.
    if (!level || player.exp < level->upgradeExp || !visit.catalog.levels.getInfo(player.level + 1)) return;

    player.exp = 0;
    // Fills up to the full mark but takes nothing from a player who has more.
    player.keys = std::max(player.keys, kFullKeys);
    visit.grant({ItemPCoins, 0, kLevelUpPCoins});
    reply.isLevelUp = true;
    reply.newLV = ++player.level;
    reply.rankValue1 = kLevelUpPCoins;
    reply.rankValue2 = kFullKeys;
}

// The first row, in the order given, that is strictly slower; an equal time does not count as
// overtaken.
std::optional<Standing> firstOf(const std::vector<Standing>& rows, int slowerThan) {
    const auto found =
        std::ranges::find_if(rows, [&](const Standing& row) { return row.milliseconds > slowerThan; });
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

void keepTime(Visit& visit, GM_Result& reply, RaceRecord& record) {
    const int time = static_cast<int>(reply.runTime * 1000);
    const int oldTime = record.bestMilliseconds;
    // A stored time of 0 means that there is none yet. Equalling the old time is no new record.
    if (oldTime != 0 && oldTime <= time) return;
    record.bestMilliseconds = time;
    record.stars = starsForTime(reply.runTime);
    reply.isNewRecord = true;

    // The best of those just overtaken. On a stage only a friend is worth the news.
    const Standings standings(visit, reply.raceType, reply.raceID);
    const std::optional<Standing> next = reply.raceType == kStageRace
                                             ? firstOf(standings.of(visit.player.friends), time)
                                             : standings.firstSlowerThan(time);
    // Someone slower than the old time was already behind. Going from 70000 to 65000 overtakes a
    // rival at 68000, but one at 72000 is no news.
    if (!next || (oldTime != 0 && next->milliseconds >= oldTime)) return;
    reply.hasRival = true;
    reply.rivalData = recordOf(visit.catalog, standings.playerOf(*next));
    reply.rivalValue = next->milliseconds;
}

void rewardWin(Visit& visit, GM_Result& reply) {
    if (reply.raceType == kEventRace) {
        reply.ticketType = static_cast<std::int8_t>(ticketFor(visit.catalog, reply.raceID, kTicketWon));
        if (reply.ticketType != kNoTicket) visit.grant({reply.ticketType, 0, 1});
        visit.grant({ItemPCoins, 0, kEventWinPCoins});
    } else if (reply.raceID == visit.player.pointID) {
        const auto& stages = visit.catalog.stages;
        // Stage ids may have gaps, so the next one is searched for. After the last stage the point
        // moves one past it, which keeps every stage open. Winning an earlier stage again moves
        // nothing.
        const auto next =
            std::ranges::find_if(stages, [&](const auto& row) { return row.first > reply.raceID; });
        visit.player.pointID = next == stages.end() ? reply.raceID + 1 : next->first;
    }
}

void payResult(Visit& visit, GM_Result& message) {
    message.moneyType = ItemStars;
    message.resultValue1 = 1;
    message.resultValue2 = 1;
    if (!settleEntry(visit, message)) return;

    Player& player = visit.player;
    // A win with an impossible time is treated as a loss: it still counts as played and pays the
    // smaller share.
    const bool won = message.isWin && message.runTime >= kShortestRace && message.runTime <= kLongestRace;
    RaceRecord& record = player.records[message.raceType][message.raceID];
    ++record.plays;
    ++player.playCount;

    // `settleEntry` has checked that the stage exists, so the pointer is not null. At 10
    // experience a win brings 10 and a loss 2, as the division rounds down; a win with 700 stars
    // claimed pays 510.
    const int stageExp = visit.catalog.stages.getInfo(message.raceID)->exp;
    message.exp = won ? stageExp : stageExp / kLosersShareOfExp;
    message.money = std::clamp(message.gameMoney, 0, kMostStarsCollected) + (won ? stageExp : 0);
    visit.grant({ItemStars, 0, message.money});
    addExperience(visit, message);
    if (won) {
        keepTime(visit, message, record);
        rewardWin(visit, message);
    }
    // Asked for only after `keepTime` has stored the new time.
    message.pvpRank = rankOf(visit, message.raceType, message.raceID);

    advanceMission(visit, Mission::FinishRaces);
    if (message.raceType == kEventRace) advanceMission(visit, Mission::RunEventRaces);
    if (won) advanceMission(visit, Mission::WinRaces);
    if (won) advanceMission(visit, Mission::EarnStars, starsForTime(message.runTime));
}

}  // namespace

// A featured race needs a stage entry as well, since its experience and speeds are read from
// there. Other code relies on this check before it uses that entry.
bool isRace(const Catalog& catalog, int raceType, int raceID) {
    if (!catalog.stages.getInfo(raceID)) return false;
    return raceType == kStageRace ||
           (raceType == kEventRace && std::ranges::count(catalog.featuredRaces(), raceID) > 0);
}

// Both limits are inclusive: 60 seconds earn three stars, 60.5 two, and anything over 120 still
// one.
int starsForTime(float seconds) {
    if (seconds <= kThreeStarSeconds) return 3;
    return seconds <= kTwoStarSeconds ? 2 : 1;
}

void addRacingRules(Routes& routes) {
    routes.on(findOpponents);
    routes.on(payResult);
}

}  // namespace localserver
