#pragma once

#include <array>
#include <string>

#include "DataBase/Tables/DataInfoInterface.h"

/// The chance of one star grade in a capsule draw is `base` times `scale` percent.
struct StarRate {
    float base = 0;
    float scale = 0;
};

/// A kind of capsule draw: a row of "data/gachainfo".
class GachaInfo final : public DataInfoInterface {
public:
    GachaInfo() = default;
    explicit GachaInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return type; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int type = 0;  ///< 1 advanced, 2 general
    std::string btnReadMe;
    int moneyType = 0;
    int money = 0;
    int turnNumber = 0;
    std::array<StarRate, 4> starRates;  ///< from one star up
};
