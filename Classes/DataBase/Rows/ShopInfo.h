#pragma once

#include <cstdint>
#include <string>

#include "DataBase/Tables/DataInfoInterface.h"

/// A pack of stars or P-coins: a row of "data/cash_android".
class ShopInfo final : public DataInfoInterface {
public:
    ShopInfo() = default;
    explicit ShopInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int uid = 0;
    std::string name;
    std::uint8_t moneyType = 0;  ///< of what the pack gives
    int money = 0;               ///< the amount that it gives
    float NTMoney = 0;           ///< the price: P-coins for stars, real money for P-coins
    std::string iapID;           ///< the product's id in the platform's store
};
