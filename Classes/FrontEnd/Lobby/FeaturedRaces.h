#pragma once

#include <set>
#include <vector>

class FeaturedRaceData;
class PlayerRaceData;
class RaceRankData;

/// Brings the data store's event races up to date: first their list and then, only if that has changed, the
/// player's record and the ranking of each. Its owner listens to the race service, and passes the replies on.
class FeaturedRaces {
public:
    void request();
    bool isComplete() const;

    void takeList(const std::vector<FeaturedRaceData>& races);
    void takeRecord(int raceID, const PlayerRaceData* record);
    void takeRanking(int raceID, const std::vector<RaceRankData>& ranks);

    /// Every race of the list, in its order.
    static std::vector<int> listed();
    /// Those of them for which the server has given the player a record.
    static std::vector<int> open();

private:
    std::set<int> pendingRecords_;
    std::set<int> pendingRankings_;
};
