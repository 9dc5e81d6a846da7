#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// The numbers that the whole game agrees on, and its way to texts and word pictures.
///
/// The item, attribute and text numbers are plain enumerations, since tables and messages carry them as ints.
struct GameDefine {
    /// Also the index of the language's column in a language table.
    enum class LANGUAGE_TYPE { TraditionalChinese = 0, Thai = 1, English = 2 };

    /// The content build puts whichever language it was asked for in the Thai column and folder.
    static constexpr LANGUAGE_TYPE OnUseLanguage = LANGUAGE_TYPE::Thai;

    /// What a price, a reward or a mail is made of. The first three are the types of car part.
    enum ITEM_TYPE : int {
        ItemTire = 0,
        ItemBody = 1,
        ItemHead = 2,
        ItemStars = 3,
        ItemPCoins = 4,
        ItemKey = 5,
        ItemTool = 7,
        ItemShopPack = 8,
        ItemExp = 10,
        ItemAreaTicket = 11,
        ItemNationTicket = 12,
        ItemLastTicket = 15,
    };

    /// What tires, bodies and heads raise: acceleration, top speed and the size of the tank.
    enum Attribute : int { AttrSpeed = 0, AttrStability = 1, AttrDress = 2 };

    /// Rows of "w_info".
    enum InfoType : int {
        InfoEventLocked = 1,
        InfoNotEnoughPCoins = 2,
        InfoNotEnoughStars = 3,
        InfoAdvancedTireDraw = 4,
        InfoAdvancedBodyDraw = 5,
        InfoAdvancedHeadDraw = 6,
        InfoGeneralTireDraw = 7,
        InfoGeneralBodyDraw = 8,
        InfoGeneralHeadDraw = 9,
        InfoNotEnoughKeys = 10,
        InfoNoNationTicket = 15,
        InfoNoAreaTicket = 16,
        InfoLeaveRace = 17,
        InfoPickProps = 18,
        InfoSlotBet = 20,
        InfoStarsBought = 33,
        InfoPCoinsBought = 38,
        InfoGoodLuck = 44,
        InfoHideAdvert = 45,
        InfoMissionLoading = 46,
        InfoInviteAccepted = 47,
        InfoInviteUnknownCode = 48,
        InfoInviteAlreadyEntered = 49,
        InfoInviteOwnCode = 50,
        InfoNotOpen = 51,
        InfoCountryLocked = 52,
        InfoPurchaseFailed = 53,
        InfoMissionComplete = 55,
        InfoUpdating = 56,
        InfoInviteRewardDays = 59,
        InfoInviteProgress = 60,
        InfoBonusNotice = 61,
        // Why a stored quick account is lost; the game fills in <#files>.
        InfoLostWithSettings = 91,
        InfoLostWithoutKey = 92,
        InfoLostWithDamagedKey = 93,
        InfoLostWithDamagedPassword = 94,
        // Why a new quick account cannot be kept; the game fills in <#files> and <#reason>.
        InfoUnsavedNoSpace = 95,
        InfoUnsavedCannotWrite = 96,
        // What could not be read could not be kept aside either, so no new account starts.
        InfoUnreadableLeftInPlace = 97,
        // The server did not know the stored quick account; the game fills in <#files>.
        InfoReplacedAccountKept = 98,
        InfoReplacedAccountNotKept = 99,
    };

    /// Rows of "w_message".
    enum MessageType : int { MessageKeyFromFriend = 1, MessageRecommendedFriend = 3 };

    static std::string getInfoStr(int id, LANGUAGE_TYPE language = OnUseLanguage);
    static std::string getMessageStr(int type, LANGUAGE_TYPE language = OnUseLanguage);

    /// Where the picture of some words lies, for a name such as "title/t_information.png".
    static std::string getWordPath(const std::string& name, LANGUAGE_TYPE language = OnUseLanguage);
    /// Autoreleased; null when the picture is missing.
    static engine::Sprite* getWordSprite(const std::string& name, LANGUAGE_TYPE language = OnUseLanguage);

    /// Replaces only the first occurrence.
    static std::string replaceString(std::string text, const std::string& pattern,
                                     const std::string& replacement);
};
