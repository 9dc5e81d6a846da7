/*
 * Builds views of one race's ranking by merging three sources: the catalog's computer players, the
 * rows the store reads, and the sender's time as the visit holds it. The list queries gather
 * unsorted rows, drop what they do not need and sort the rest with one shared order. Nothing is
 * cached, so a call sees changes made to the visit before it. The object holds a reference to the
 * visit and must not outlive it.
 */
#include "LocalServer/Rules/Standings.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/ServerError.h"
#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

/// Of rows with equal times.
enum class Place { Stored, Computer, Sender };

// The order of the enumerators decides ties, because the sort compares this value right after the
// time.
Place placeOf(const Visit& visit, int id) {
    if (id == visit.player.id) return Place::Sender;
    return isComputerPlayer(id) ? Place::Computer : Place::Stored;
}

}  // namespace

int bestTimeOf(const Player& player, int raceType, int raceID) {
    // The race type indexes an array of two without a check, so it must be 0 or 1.
    const auto found = player.records[raceType].find(raceID);
    return found == player.records[raceType].end() ? 0 : found->second.bestMilliseconds;
}

Standings::Standings(const Visit& visit, int raceType, int raceID)
    : visit_(visit), raceType_(raceType), raceID_(raceID) {}

std::vector<Standing> Standings::first(std::size_t count) const {
    // Reading only as many stored rows as are wanted is enough: merging in other rows can only
    // push stored ones further down.
    std::vector<Standing> rows = computerRows();
    for (const BestTime& time :
         visit_.store.fastest(raceType_, raceID_, 0, visit_.player.id, static_cast<int>(count)))
        rows.push_back({time.playerID, time.milliseconds});
    if (senderTime() > 0) rows.push_back({visit_.player.id, senderTime()});
    order(rows);
    rows.resize(std::min(rows.size(), count));

    int rank = 0;
    int lastTime = 0;
    for (Standing& row : rows) {
        // The rank rises only when the time changes: 900, 900, 950 become 1, 1, 2. Starting from
        // 0, which stands for no time, gives the first row rank 1.
        if (std::exchange(lastTime, row.milliseconds) != row.milliseconds) ++rank;
        row.rank = rank;
    }
    return rows;
}

std::optional<Standing> Standings::firstSlowerThan(int milliseconds) const {
    std::vector<Standing> rows = computerRows();
    for (const BestTime& time : visit_.store.fastest(raceType_, raceID_, milliseconds, visit_.player.id, 1))
        rows.push_back({time.playerID, time.milliseconds});
    if (senderTime() > 0) rows.push_back({visit_.player.id, senderTime()});
    // The store was given the limit, but the computer and sender rows were not, so they are
    // filtered here. An equal time goes too: for 50000, a row at 50000 is dropped and one at 50001
    // stays.
    std::erase_if(rows, [&](const Standing& row) { return row.milliseconds <= milliseconds; });
    order(rows);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::vector<Standing> Standings::of(const std::set<int>& ids) const {
    std::vector<Standing> rows = computerRows();
    std::erase_if(rows, [&](const Standing& row) { return !ids.contains(row.playerID); });
    std::set<int> stored;
    std::ranges::copy_if(ids, std::inserter(stored, stored.end()),
                         [&](int id) { return placeOf(visit_, id) == Place::Stored; });
    for (const BestTime& time : visit_.store.bestTimesOf(raceType_, raceID_, stored))
        rows.push_back({time.playerID, time.milliseconds});
    if (senderTime() > 0 && ids.contains(visit_.player.id)) rows.push_back({visit_.player.id, senderTime()});
    order(rows);
    return rows;
}

int Standings::senderRank() const {
    const int time = senderTime();
    if (time == 0) return 0;

    // The different times below the sender's: the stored players' and those of the computer players that no
    // stored player holds. The sender counts as the visit has them, so a faster stored time of theirs that no
    // one else holds goes, unless a computer player has it too, which the second count passed over because
    // the sender's record holds it.
    int faster = visit_.store.timesFaster(raceType_, raceID_, time) +
                 visit_.store.computerTimesFaster(raceType_, raceID_, time);
    const int storedTime = visit_.store.storedRecord(visit_.player.id, raceType_, raceID_).first;
    if (storedTime > 0 && storedTime < time) {
        const std::map<int, int> holders = visit_.store.holders(raceType_, raceID_, {storedTime});
        // With a visit time of 50000, a stored 48000 held by nobody else and another player's
        // 49000, the count of 2 falls to 1, which makes rank 2. If a computer player also has
        // 48000, the count returns to 2 and the rank is 3.
        if (const auto found = holders.find(storedTime); found != holders.end() && found->second == 1) {
            --faster;
            if (std::ranges::count(computerRows(), storedTime, &Standing::milliseconds) > 0) ++faster;
        }
    }
    return faster + 1;
}

Player Standings::playerOf(const Standing& row) const {
    if (row.playerID == visit_.player.id) return visit_.player;
    std::optional<Player> player = visit_.findPlayer(row.playerID);
    if (!player) throw ServerError("player " + std::to_string(row.playerID) + " has a time but no record");
    return std::move(*player);
}

// Leaves the rank field alone; only first() fills it in. The id at the end of the key makes the
// order the same on each call.
void Standings::order(std::vector<Standing>& rows) const {
    std::ranges::sort(rows, {}, [&](const Standing& row) {
        return std::tuple{row.milliseconds, placeOf(visit_, row.playerID), row.playerID};
    });
}

std::vector<Standing> Standings::computerRows() const {
    std::vector<Standing> rows;
    for (const Player& player : visit_.catalog.computerPlayers) {
        if (const int time = bestTimeOf(player, raceType_, raceID_); time > 0)
            rows.push_back({player.id, time});
    }
    return rows;
}

// Anything below 0 counts as no time, so callers need only compare with 0.
int Standings::senderTime() const {
    return std::max(bestTimeOf(visit_.player, raceType_, raceID_), 0);
}

}  // namespace localserver
