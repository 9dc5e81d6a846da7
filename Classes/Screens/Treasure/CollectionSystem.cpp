/*
 * Draws the part that a stage yields, and turns the parts a player owns into bonuses.
 * fetchTreasureData has to run before the bonus sum, which reads the records it built and gives 0
 * while there are none.
 */
#include "Screens/Treasure/CollectionSystem.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace {
constexpr int kScorePerStar = 11;
constexpr int kNineStarScore = 9 * kScorePerStar;
constexpr int kFullScore = 100;
}  // namespace

int FetchTreasureData::getTreatureScore() const {
    int score = 0;
    for (const Part& part : parts) {
        if (part.isOwned()) score += part.stars * kScorePerStar;
    }
    // Nine stars make 99 by the factor of 11, so that sum is raised to 100; eight stars stay at
    // 88.
    return score >= kNineStarScore ? kFullScore : score;
}

bool FetchTreasureData::isCollectOK() const {
    return std::ranges::all_of(parts, &Part::isOwned);
}

void CollectionSystem::getRandPart(int stageID, int gameStars, int& partID, int& stars) {
    partID = stars = 0;
    const PointInfo* stage = DataBase::share()->getPointInfo(stageID);
    const PartInfo* part = stage ? DataBase::share()->getPartInfoByID(stage->treasureID) : nullptr;
    if (!part) return;

    const std::array percentages{
        part->getUnableGetProbByGameStar(gameStars), part->get1StarProbByGameStar(gameStars),
        part->get2StarProbByGameStar(gameStars), part->get3StarProbByGameStar(gameStars)};
    float draw = zqLib::randTool.nextFloat(0, 100);
    // Takes each chance off the draw until it falls below zero. With chances of 40, 30, 20 and 10,
    // a draw of 65 goes to 25, then to -5, which means one star. If the chances add up to no more
    // than the draw, the loop ends with both answers at 0.
    for (int outcome = 0; outcome < std::ssize(percentages); ++outcome) {
        draw -= percentages.at(outcome);
        if (draw >= 0) continue;
        stars = outcome;
        partID = stars > 0 ? part->getID() : 0;
        return;
    }
}

void CollectionSystem::fetchTreasureData(const OwnedParts& owned) {
    treasures_.clear();
    for (const auto& [id, row] : DataBase::share()->treasureTable) {
        FetchTreasureData& treasure = treasures_[id];
        treasure.treasureID = id;
        // parts has room for three, so a row may list no more ids than that.
        std::ranges::transform(row.partIDs, treasure.parts.begin(), [&](int partID) {
            const auto found = owned.find(partID);
            return found == owned.end() ? FetchTreasureData::Part()
                                        : FetchTreasureData::Part{partID, found->second};
        });
    }
}

float CollectionSystem::getTotalFuncValueFromFetchData(int kind) const {
    float total = 0;
    for (const auto& [id, treasure] : treasures_) {
        const TreasureInfo* row = DataBase::share()->getTreasureInfoByID(id);
        if (!row) continue;
        const float share = static_cast<float>(treasure.getTreatureScore()) / kFullScore;
        for (std::size_t i = 0; i < std::min(row->bonusKinds.size(), row->bonusValues.size()); ++i) {
            // A value of 10 at a score of 55 adds 5.5.
            if (row->bonusKinds[i] == kind) total += static_cast<float>(row->bonusValues[i]) * share;
        }
    }
    return total;
}
