/*
 * Reads a car part's row and derives its bonuses, terrain scales and texts. The type taken from
 * the row's tag decides which columns are read and later which language table and key the texts
 * come from. The sum for a whole car fetches its three parts from the shared DataBase by id.
 */
#include "DataBase/Rows/DressInfo.h"

#include <algorithm>
#include <cstdlib>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Tables/Cells.h"

int DressInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    // Must come before the test below, which relies on the type.
    type = getTag();
    cells::readAll(stream, uid, name, star, rarity, sale, speedBonus, stabilityBonus, dressBonus, maxUpgrade);
    // A body's row ends at maxUpgrade, so reading further would consume bytes of whatever follows.
    // Its scales stay at their initial 1.
    if (type == GameDefine::ItemTire || type == GameDefine::ItemHead)
        cells::readAll(stream, terrainScale1, terrainScale2, terrainScale3, terrainScale4, terrainScale5);
    return 1;
}

float DressInfo::getBonus(int attribute) const {
    switch (attribute) {
        case GameDefine::AttrSpeed: return speedBonus;
        case GameDefine::AttrStability: return stabilityBonus;
        case GameDefine::AttrDress: return dressBonus;
        default: return 0;
    }
}

int DressInfo::getPlusNumByAttr(int attribute) const {
    return cells::truncate(getBonus(attribute));
}

float DressInfo::getTerrainScale(int terrain) const {
    const std::array scales = {terrainScale1, terrainScale2, terrainScale3, terrainScale4, terrainScale5};
    // Terrains count from 1 and the array from 0, so terrain 2 takes scales[1], which is
    // terrainScale2.
    return terrain >= 1 && terrain <= std::ssize(scales) ? scales[terrain - 1] : 1;
}

std::string DressInfo::getName(GameDefine::LANGUAGE_TYPE language) const {
    return LanguageTextReader::share()->getCarEquipName(type, uid, language);
}

std::string DressInfo::getInfoText(GameDefine::LANGUAGE_TYPE language) const {
    return LanguageTextReader::share()->getCarEquipInfoText(type, uid, language);
}

int DressInfo::getAttrOfType(int type) {
    switch (type) {
        case GameDefine::ItemBody: return GameDefine::AttrStability;
        case GameDefine::ItemHead: return GameDefine::AttrDress;
        // Tires land here, and so does any type that is not a car part.
        default: return GameDefine::AttrSpeed;
    }
}

float DressInfo::getSumAttr(int attribute, int headID, int bodyID, int tireID) {
    const DataBase* store = DataBase::share();
    float sum = 0;
    for (const DressInfo* part :
         {store->getCarHeadInfo(headID), store->getCarBodyInfo(bodyID), store->getCarTireInfo(tireID)}) {
        // Each part is limited separately: bonuses of 5 and -2 with the third part missing give 5,
        // not 3.
        if (part) sum += std::max(0.0F, part->getBonus(attribute));
    }
    return sum;
}

std::string DressInfo::getTypeName(int type) {
    switch (type) {
        case GameDefine::ItemTire: return "Tire";
        case GameDefine::ItemBody: return "Body";
        case GameDefine::ItemHead: return "Head";
        default: return "Unkown";
    }
}

std::string DressInfo::getAttrNumFromatStr(int number) {
    // Widening to long long first lets even the smallest int, -2147483648, lose its sign without
    // overflow.
    return std::to_string(std::llabs(number));
}
