#pragma once

#include <array>
#include <map>

/// How much of one treasure's three parts the player owns.
struct FetchTreasureData {
    static constexpr int kNotOwned = -1;

    struct Part {
        int id = kNotOwned;
        int stars = 0;

        bool isOwned() const { return id > 0 && stars > 0; }
    };

    /// From 0 to 100, which takes three stars on every part.
    int getTreatureScore() const;
    bool isCollectOK() const;

    int treasureID = 0;
    std::array<Part, 3> parts;
};

/// Works out the bonuses that the player's treasures give. No screen uses treasures yet, and the package has
/// no table of them.
class CollectionSystem {
public:
    /// Part id to stars.
    using OwnedParts = std::map<int, int>;

    /// Draws the part that a race at the stage yields, by the chances of the stage's part row for a result of
    /// that many stars. Both answers are 0 for none.
    static void getRandPart(int stageID, int gameStars, int& partID, int& stars);

    /// Makes a record for every treasure of the data store, in place of the old ones.
    void fetchTreasureData(const OwnedParts& owned);
    /// By treasure id.
    const std::map<int, FetchTreasureData>& getTreasures() const { return treasures_; }
    /// The sum of the bonuses of that kind, each weighted by its treasure's score.
    float getTotalFuncValueFromFetchData(int kind) const;

private:
    std::map<int, FetchTreasureData> treasures_;
};
