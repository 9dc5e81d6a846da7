/*
 * Reads treasures and their parts, and looks up the chance of each outcome for a race result.
 */
#include "DataBase/Rows/TreasureInfo.h"

#include "DataBase/Tables/Cells.h"

int PartInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    return cells::readAll(stream, uid, fileName, probabilities[0], probabilities[1], probabilities[2]);
}

float PartInfo::probability(int gameStar, std::size_t outcome, float ifNoSuchStar) const {
    if (gameStar < 1 || gameStar > std::ssize(probabilities)) return ifNoSuchStar;
    // Stars count from 1 and the array from 0. If the list for 2 stars is {40,30,20,10}, star 2
    // gives 40 for outcome 0 and 10 for outcome 3. An outcome beyond the list gives 0.
    const std::vector<int>& percentages = probabilities[gameStar - 1];
    return outcome < percentages.size() ? static_cast<float>(percentages[outcome]) : 0;
}

int TreasureInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    return cells::readAll(stream, uid, partIDs[0], partIDs[1], partIDs[2], bonusKinds, bonusValues);
}
