#pragma once

#include <string>

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/DataInfoInterface.h"

/// A special piece that can be bought for a race: a row of "data/special". Its id is the piece's kind.
class SpecialInfo final : public DataInfoInterface {
public:
    SpecialInfo() = default;
    explicit SpecialInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    std::string getName(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;
    std::string getDetail(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;
    void print() const;

    /// The values of `type`.
    static constexpr int kInPreRaceSale = 0;
    static constexpr int kInPropsStore = 1;

    int uid = 0;
    int openLV = 0;
    int moneyType = 0;
    int money = 0;
    float duration = 0;
    float value = 0;
    int appearNum = 0;  ///< how often it turns up in one race
    std::string detail;
    int type = 0;
};
