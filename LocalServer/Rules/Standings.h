#pragma once

#include <optional>
#include <set>
#include <vector>

#include "LocalServer/Storage/Player.h"

namespace localserver {

class Visit;

struct Standing {
    int playerID = 0;
    int milliseconds = 0;
    int rank = 0;  ///< from 1; equal times share one, and none is skipped
};

/// The ranking of one race: all who have won it, fastest first. The race must exist.
///
/// The stored players in it are the named ones, as the database's index of best times has them, and are
/// read a few at a time; the computer players and the sender, as the visit has them, are merged in. Equal
/// times keep a fixed order: stored players by id, then the computer players by id, then the sender.
class Standings {
public:
    Standings(const Visit& visit, int raceType, int raceID);

    /// The first rows, ranked.
    std::vector<Standing> first(std::size_t count) const;
    /// The first row that is slower than that time; not ranked.
    std::optional<Standing> firstSlowerThan(int milliseconds) const;
    /// The rows of those players, in order; not ranked.
    std::vector<Standing> of(const std::set<int>& ids) const;
    /// The sender's rank; 0 without a time.
    int senderRank() const;

    /// The player of a row, the sender as the visit has them.
    Player playerOf(const Standing& row) const;

private:
    /// Sorts and ranks rows in the ranking's order.
    void order(std::vector<Standing>& rows) const;
    std::vector<Standing> computerRows() const;
    int senderTime() const;

    const Visit& visit_;
    int raceType_;
    int raceID_;
};

/// A player's best time on a race; 0 when it has not been won.
int bestTimeOf(const Player& player, int raceType, int raceID);

}  // namespace localserver
