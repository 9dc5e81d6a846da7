#pragma once

#include <array>
#include <vector>

class DressInfo;
class GachaInfo;

/// The cards of the fake capsule draw: a bucket of part ids for each star grade, 0 to 3.
class GachaUnit {
public:
    class GachaMode;

    static constexpr int kGrades = 4;

    /// Any other grade is ignored. An id that is added twice is drawn twice as often.
    void addCardIDByStar(int partID, int grade);
    bool bHaveStar(int grade) const;
    /// 0 when the grade has no cards.
    int getRandCardIDByStar(int grade) const;
    void randSortArrayList();

private:
    std::array<std::vector<int>, kGrades> buckets_;
};

/// One kind of draw for one type of part. A kind that the table lacks has no cards.
class GachaUnit::GachaMode {
public:
    GachaMode(int gachaID, int partType);

    /// Tries the grades from the highest down, each with its own chance.
    int getGachaStar() const;
    int getCardID(int grade) const { return cards_.getRandCardIDByStar(grade); }

    /// The rarer the part, the fewer its cards.
    static int getAddCountByCardRare(const DressInfo* part);

private:
    void initStarForCardAry();
    void addCardIDToGachaUnit(const DressInfo& part);
    void randSortStarForCardAry() { cards_.randSortArrayList(); }

    GachaUnit cards_;
    const GachaInfo* draw_;
    int partType_;
};
