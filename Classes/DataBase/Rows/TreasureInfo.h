#pragma once

#include <array>
#include <string>
#include <vector>

#include "DataBase/Tables/DataInfoInterface.h"

/// A collectible part of a treasure. No file of them ships, so their table stays empty.
class PartInfo final : public DataInfoInterface {
public:
    PartInfo() = default;
    explicit PartInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    float getUnableGetProbByGameStar(int star) const { return probability(star, 0, 100); }
    float get1StarProbByGameStar(int star) const { return probability(star, 1, 0); }
    float get2StarProbByGameStar(int star) const { return probability(star, 2, 0); }
    float get3StarProbByGameStar(int star) const { return probability(star, 3, 0); }
    const std::string& getFileName() const { return fileName; }

    int uid = 0;
    std::string fileName;
    /// For a race result of 1, 2 and 3 stars: the percentages of no part, and of a part of 1, 2 and 3 stars.
    std::array<std::vector<int>, 3> probabilities;

private:
    float probability(int gameStar, std::size_t outcome, float ifNoSuchStar) const;
};

/// A treasure made of three collectible parts. No file of them ships, so their table stays empty.
class TreasureInfo final : public DataInfoInterface {
public:
    TreasureInfo() = default;
    explicit TreasureInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int uid = 0;
    std::array<int, 3> partIDs{};
    std::vector<int> bonusKinds;
    std::vector<int> bonusValues;  ///< at the same positions as their kinds
};
