#pragma once

#include <string>

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/DataInfoInterface.h"

/// A car part: a row of "data/car01" (tires), "data/car02" (bodies) or "data/car03" (heads).
///
/// The row's tag is its type. Bodies have no terrain columns.
class DressInfo final : public DataInfoInterface {
public:
    int getID() const override { return uid; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    /// The bonus to a `GameDefine::Attribute`; 0 for any other number.
    float getBonus(int attribute) const;
    /// The same, cut to a whole number.
    int getPlusNumByAttr(int attribute) const;
    /// 1 for a terrain outside 1 to 5.
    float getTerrainScale(int terrain) const;

    std::string getName(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;
    std::string getInfoText(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;

    /// The attribute that a type of part raises.
    static int getAttrOfType(int type);
    /// The attribute of a whole car. A negative bonus or a missing part counts as 0.
    static float getSumAttr(int attribute, int headID, int bodyID, int tireID);
    static std::string getTypeName(int type);
    /// The number without its sign.
    static std::string getAttrNumFromatStr(int number);

    int type = 0;
    int uid = 0;
    std::string name;  ///< as authored; screens show `getName`
    int star = 0;
    float rarity = 0;
    float sale = 0;
    float speedBonus = 0;
    float stabilityBonus = 0;
    float dressBonus = 0;
    int maxUpgrade = 0;
    float terrainScale1 = 1;
    float terrainScale2 = 1;
    float terrainScale3 = 1;
    float terrainScale4 = 1;
    float terrainScale5 = 1;
};
