/*
 * Builds the calendar from day records, and can also pay one record out. loadInterface picks a
 * page of twelve, fills the cells through Item, and hands the record whose day is today to
 * showToday for the larger picture and the text. getItemImage serves both the cells and that
 * picture. GetDayLogin stands apart: it touches no document and changes only the player's store.
 */
#include "FrontEnd/Notices/PopupDayLogin.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/GameDefine.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/RewardText.h"
#include "Server/Records/DayData.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

using enum GameDefine::ITEM_TYPE;

constexpr int kCells = 12;
constexpr int kLastPicturedDay = 24;
constexpr int kWelcomeText = 1;
constexpr int kTodaysGiftText = 2;
constexpr int kDayText = 14;  // "Day <#number>", so that the second fortnight is in the player's language too
constexpr float kPartScale = 0.5F;
constexpr float kIconScale = 0.65F;
constexpr engine::Point kPictureOffset{5, -10};

// Held on frame 0, so that the item's animation serves as a plain picture.
engine::Node* still(const std::string& folder, const std::string& prefix, int itemID) {
    auto* document =
        flash::FlashItem::createItemFromApp(folder, CommonFunc::getStrWithInt(prefix, itemID, ".fl"));
    document->gotoAndStop(0);
    return document;
}

engine::Node* placed(engine::Node* picture, float scale) {
    picture->setScale(scale);
    picture->setPosition(kPictureOffset);
    return picture;
}

}  // namespace

/// One day's cell.
class PopupDayLogin::Item {
public:
    void load(flash::SymbolItem* cell) {
        cell_ = cell;
        if (!cell_) engine::logWarning("NUOL");
    }

    /// Without a record the cell is hidden.
    void setData(const DayData* record, bool isToday) {
        // load has already logged a missing symbol, so the cell is simply skipped here.
        if (!cell_) return;
        cell_->setShow(record != nullptr);
        if (!record) return;
        cell_->gotoAndStop(isToday ? 1 : 0);
        parts::put(cell_, "pos", getItemImage(record->itemType, record->itemID));
        // Day 7 takes "7day.png". A day outside 1 to 24 keeps its cell and reward, but no day
        // picture is put in.
        if (record->day >= 1 && record->day <= kLastPicturedDay)
            parts::putWords(cell_, "day_pos", std::to_string(record->day) + "day.png");
    }

private:
    flash::SymbolItem* cell_ = nullptr;
};

PopupDayLogin* PopupDayLogin::create(Node* parent, int today, const Days& days, PopupMessageDlg* closed) {
    auto* popup = engine::make<PopupDayLogin>(today, days, closed);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupDayLogin::PopupDayLogin(int today, const Days& days, PopupMessageDlg* closed)
    : ModalPopup("iq_daily.fl"), closed_(closed) {
    loadInterface(today, days);
}

void PopupDayLogin::loadInterface(int today, const Days& days) {
    document()->stopAll(false);
    document()->playWithCount(1);
    parts::play(document(), "daily_icon");
    parts::putWords(document(), "info_title", "title/t_daily_login_reward.png");
    // Without a valid day the title and icon are still set, but no cell is filled.
    if (today <= 0) return;

    // Day 12 starts at index 0 and day 13 at index 12. A later day, such as 25, stays on the
    // second page.
    std::size_t index = today <= kCells ? 0 : kCells;
    for (int number = 1; number <= kCells; ++number, ++index) {
        // A place past the end of the list and a null entry are treated alike: both hide the cell.
        const DayData* record = index < days.size() ? days[index].get() : nullptr;
        // Today is matched by the record's day, not by its place in the list, so on day 25 a page
        // holding days 13 to 24 marks no cell.
        const bool isToday = record && record->day == today;
        Item item;
        item.load(document()->findSymbol("gift" + std::to_string(number)));
        item.setData(record, isToday);
        // Rests on the record alone, so the text is set even when the cell's symbol is missing.
        if (isToday) showToday(*record);
    }
}

void PopupDayLogin::showToday(const DayData& record) {
    const LanguageTextReader* texts = LanguageTextReader::share();
    // Day 3 gives text 1, a line break, text 2 and a space. Day 14 gives the day text with 14 in
    // place of the marker, then a line break. The reward follows in both cases.
    const std::string lead =
        record.day <= kCells
            ? texts->getEveryDayMsg(kWelcomeText) + "\n" + texts->getEveryDayMsg(kTodaysGiftText) + " "
            : GameDefine::replaceString(texts->getEveryDayMsg(kDayText), "<#number>",
                                        std::to_string(record.day)) +
                  "\n";
    parts::put(document(), "info_icon", getItemImage(record.itemType, record.itemID));
    parts::setText(document(), "info_content",
                   lead + getGetText(record.itemType, record.itemID, record.itemCount));
}

engine::Node* PopupDayLogin::getItemImage(int type, int itemID) {
    switch (type) {
        case ItemTire:
        case ItemBody:
        case ItemHead:
            // An item the store doesn't know ends here, before a file name is built from its id.
            if (!DataBase::share()->getDressInfo(type, itemID)) return nullptr;
            // The file's prefix numbers the dress types one above their enum value.
            return placed(still("car", CommonFunc::getStrWithInt("car0", type + 1, "_"), itemID), kPartScale);
        case ItemStars: return placed(engine::Sprite::create("image/star_icon.png"), kIconScale);
        case ItemPCoins: return placed(engine::Sprite::create("image/pcoin_icon.png"), kIconScale);
        case ItemKey: return placed(engine::Sprite::create("image/key_icon.png"), kIconScale);
        case ItemTool:
            if (!DataBase::share()->getSpecialInfo(itemID)) return nullptr;
            return placed(still("donut", "donut_", itemID), kIconScale);
        default: return nullptr;
    }
}

std::string PopupDayLogin::getGetText(int type, int itemID, int amount) {
    return rewardText(type, itemID, amount);
}

void PopupDayLogin::GetDayLogin(int day, const Days& days) {
    // The first record of that day wins, and null entries are passed over.
    const auto found = std::ranges::find_if(days, [&](const DayData* one) { return one && one->day == day; });
    if (found == days.end()) return;

    const DayData& record = **found;
    DataBase& store = *DataBase::share();
    // The amount is added anew on each call, so call this once for a reward. Types without a case,
    // dress parts included, leave the store as it is.
    switch (record.itemType) {
        case ItemStars:
        case ItemPCoins: store.addMyMoney(record.itemType, record.itemCount); break;
        case ItemKey: store.addMyKey(record.itemCount); break;
        case ItemTool: store.addMyTool(record.itemID, record.itemCount); break;
        case ItemExp: store.addMyExp(record.itemCount); break;
        default: break;
    }
}

void PopupDayLogin::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    if (closed_) closed_->exeClose(this);
    removeFromParent();
}
