#include "Screens/Common/RewardText.h"

#include <algorithm>
#include <array>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"

namespace {

using enum GameDefine::ITEM_TYPE;

/// How a type of reward is put in words: a row of the daily-reward texts, and where the item's name goes.
struct Wording {
    int type;
    int textID;
    const char* namePlaceholder = nullptr;
};

constexpr std::array<Wording, 10> kWordings{{
    {ItemTire, 13, "<#car_1>"},
    {ItemBody, 12, "<#car_2>"},
    {ItemHead, 11, "<#car_3>"},
    {ItemStars, 4},
    {ItemPCoins, 3},
    {ItemTool, 5, "<#special>"},
    {ItemAreaTicket, 8},
    {ItemNationTicket, 9},
    {ItemNationTicket + 1, 6},
    {ItemNationTicket + 2, 7},
}};

/// Of a car part or a prop; "" when the tables do not know it.
std::string itemName(int type, int itemID) {
    if (type == ItemTool) {
        const SpecialInfo* prop = DataBase::share()->getSpecialInfo(itemID);
        return prop ? prop->getName() : "";
    }
    const DressInfo* part = DataBase::share()->getDressInfo(type, itemID);
    return part ? part->getName() : "";
}

}  // namespace

std::string rewardText(int type, int itemID, std::int64_t amount) {
    const auto* wording = std::ranges::find(kWordings, type, &Wording::type);
    if (wording == kWordings.end()) return "";

    std::string text = GameDefine::replaceString(LanguageTextReader::share()->getEveryDayMsg(wording->textID),
                                                 "<#number>", std::to_string(amount));
    if (!wording->namePlaceholder) return text;
    const std::string name = itemName(type, itemID);
    return name.empty() ? "" : GameDefine::replaceString(text, wording->namePlaceholder, name);
}
