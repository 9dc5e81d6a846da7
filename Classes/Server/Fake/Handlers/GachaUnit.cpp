/*
 * Builds a weighted pool of part ids and draws from it. The constructor of GachaMode looks up the
 * draw, adds each part of the type several times according to its rarity, and shuffles the
 * buckets. A draw then takes two calls: getGachaStar() picks a grade, and getCardID() picks a card
 * of that grade.
 */
#include "Server/Fake/Handlers/GachaUnit.h"

#include "DataBase/DataBase.h"
#include "DataBase/Tables/Cells.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace {

constexpr int kRarest = 5;
constexpr int kLots = 100'000;
constexpr float kLotsPerPercent = 1000;

bool isGrade(int grade) {
    return grade >= 0 && grade < GachaUnit::kGrades;
}

}  // namespace

void GachaUnit::addCardIDByStar(int partID, int grade) {
    if (isGrade(grade)) buckets_[grade].push_back(partID);
}

bool GachaUnit::bHaveStar(int grade) const {
    return isGrade(grade) && !buckets_[grade].empty();
}

int GachaUnit::getRandCardIDByStar(int grade) const {
    if (!bHaveStar(grade)) return 0;
    const std::vector<int>& bucket = buckets_[grade];
    return bucket[zqLib::randTool.nextInt(static_cast<int>(bucket.size()))];
}

void GachaUnit::randSortArrayList() {
    for (std::vector<int>& bucket : buckets_) {
        // The cast comes before the subtraction, so an empty bucket gives -1 and skips the loop
        // instead of wrapping round.
        const int last = static_cast<int>(bucket.size()) - 1;
        for (int i = 0; i < last; ++i)
            std::swap(bucket[i], bucket[zqLib::randTool.nextInt(i + 1, last)]);
    }
}

GachaUnit::GachaMode::GachaMode(int gachaID, int partType)
    : draw_(DataBase::share()->getGachaInfo(gachaID)), partType_(partType) {
    if (!draw_) return;
    initStarForCardAry();
    randSortStarForCardAry();
}

void GachaUnit::GachaMode::initStarForCardAry() {
    const auto* parts = DataBase::share()->getDressTable(partType_);
    if (!parts) return;
    for (const auto& [id, part] : *parts)
        addCardIDToGachaUnit(part);
}

void GachaUnit::GachaMode::addCardIDToGachaUnit(const DressInfo& part) {
    // Stars count from 1 and grades from 0. A part of rarity 2 with 3 stars puts 4 cards into
    // grade 2.
    for (int left = getAddCountByCardRare(&part); left > 0; --left)
        cards_.addCardIDByStar(part.uid, part.star - 1);
}

int GachaUnit::GachaMode::getAddCountByCardRare(const DressInfo* part) {
    return part ? kRarest + 1 - cells::truncate(part->rarity) : 0;
}

int GachaUnit::GachaMode::getGachaStar() const {
    if (!draw_) return 0;
    for (int grade = kGrades - 1; grade > 0; --grade) {
        const StarRate& rate = draw_->starRates[grade];
        // A base of 2 and a scale of 1.5 make 3000 winning lots in 100,000, or 3 percent.
        const int winningLots = cells::truncate(rate.base * rate.scale * kLotsPerPercent);
        if (cards_.bHaveStar(grade) && zqLib::randTool.nextInt(kLots) < winningLots) return grade;
    }
    // Grade 0 is what remains when no higher grade wins, so its own rate is not read.
    return 0;
}
