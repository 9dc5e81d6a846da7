#pragma once

#include <vector>

class BattlePlayerData;
class PointInfo;

/// The speeds at which a rival drives, one for each bonus period, over and over.
///
/// They are random, but their mean is the middle of the bounds, so a stage is equally hard every time.
class NewAI {
public:
    struct Bounds {
        float minimum = 0;
        float maximum = 0;
    };

    /// A stage's own bounds; in an event race, bounds around the average of the racer's earlier races.
    static Bounds boundsFor(const BattlePlayerData& record, const PointInfo& stage);

    /// The table has one entry at least.
    void createAIRunTable(float length, float minimum, float maximum);
    /// 0 until there is a table.
    float getNextRunTable();
    const std::vector<float>& getTable() const { return table_; }

private:
    void centreMean(float minimum, float maximum);

    std::vector<float> table_;
    std::size_t cursor_ = 0;
};
