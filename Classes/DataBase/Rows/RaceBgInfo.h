#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DataBase/Tables/DataInfoInterface.h"

/// The scenery of a race: a row of "data/racebg".
class RaceBgInfo final : public DataInfoInterface {
public:
    RaceBgInfo() = default;
    explicit RaceBgInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return sid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    /// Document names without their ending. Skies count from 1, the one road is 1, and objects count from 0;
    /// any other index gives just the prefix.
    std::string getSkyNameByID(int index) const;
    std::string getRoadNameByID(int index) const;
    std::string getObjNameByID(int index) const;

    /// Replaces `layout` with the numbers of a text such as "1-2-3".
    static void splitLayout(const std::string& text, std::vector<std::int8_t>& layout);

    /// One row of roadside decorations.
    struct Object {
        int oid = 0;
        int zOrder = 0;
        int frequency = 0;  ///< the percentage of places along the road that it fills
    };

    int sid = 0;
    int scrollLength = 0;
    std::array<int, 3> skyIDs{};
    int roadID = 0;
    std::array<Object, 5> objects;
};

std::string convertIntToStr(int number);
