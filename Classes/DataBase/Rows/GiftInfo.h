#pragma once

#include <string>

#include "DataBase/Tables/DataInfoInterface.h"

/// A kind of gift between friends: a row of "data/gift".
class GiftInfo final : public DataInfoInterface {
public:
    GiftInfo() = default;
    explicit GiftInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int uid = 0;
    float lowerRate = 0;
    float upperRate = 0;
    std::string text;
};
