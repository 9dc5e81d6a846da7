/*
 * Pages through a list of gifts and turns taps into page turns, a close or a request to receive.
 * The constructor loads the document hidden, and `open` shows it and fills the rows. A tap on a
 * row's button selects that row and begins the `Receive` input, so the host can read the record.
 * `recGift` then settles the request: success shows the notice and removes the record, and either
 * outcome ends the loading state.
 */
#include "FrontEnd/Gifts/PopupLoginGiftList.h"

#include "DataBase/DataBase.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/Gifts/PopupGetGiftDone.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

void PopupLoginGiftList::Item::update(const FriendGiftData* record) {
    if (row) row->setShow(record != nullptr);
    if (!record) return;

    // A gift that the database does not know leaves the name blank and the picture empty.
    const GiftInfo* gift = DataBase::share()->getGiftInfo(record->giftUID);
    parts::setText(row, "user_name", record->friendNickname);
    parts::setText(row, "obj_name", gift ? gift->text : "");
    parts::put(
        row, "obj_pos",
        gift ? engine::Sprite::create(CommonFunc::getStrWithInt("image/gift/gift_", gift->getID(), ".png"))
             : nullptr);
}

PopupLoginGiftList::ContentPanel::ContentPanel(std::array<Item, kRows>& items) {
    // The panel keeps these addresses, so the array must be built before the panel and stay in
    // place. The order of adding is the row number.
    for (Item& item : items)
        addCell(&item);
}

PopupLoginGiftList::PopupLoginGiftList() {
    loadInterface();
}

void PopupLoginGiftList::loadInterface() {
    frame_ = flash::FlashItem::createItemFromApp("gui", "login_gift_list.fl");
    frame_->setVisible(false);
    addChild(frame_);

    flash::SymbolItem* sheet = frame_->findSymbol("cell");
    const flash::SymbolItem* place = frame_->findSymbol("tableview");
    if (sheet && place) CommonFunc::setWorldPosition(sheet, place->getWorldPosition());

    for (int row = 0; row < kRows; ++row)
        items_.at(row).row = frame_->findSymbol("cell/g" + std::to_string(row + 1));
}

void PopupLoginGiftList::open() {
    frame_->setVisible(true);
    frame_->playWithCount(1);
    if (flash::SymbolItem* table = frame_->findSymbol("tableview")) {
        table->setPlayListener(this);
        table->playWithCount(1);
    }
    frame_->setSymbolActionListener(this);
    // The page starts at -1. The refresh clamps it to 0 if there are gifts; with an empty list it
    // hides the rows.
    panel_.refresh();
}

void PopupLoginGiftList::pressClose() {
    beginInputWithSelect(Close);
    endInputAndClosePopupWithSelect(Close);
}

void PopupLoginGiftList::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    // The selection must stand until the server has answered.
    if (!isIdle()) return;

    const std::string& name = part->getName();
    if (name == "backward")
        panel_.switchPage(panel_.getPage() - 1);
    else if (name == "forward")
        panel_.switchPage(panel_.getPage() + 1);
    else if (name == "close")
        pressClose();
    else if (name == "btn_receive")
        receiveRowOf(part);
}

void PopupLoginGiftList::receiveRowOf(const flash::MySpriteBatchNode* button) {
    // The row is found by comparing pointers, since the buttons share one name.
    const auto* touched = std::ranges::find_if(items_, [&](const Item& item) {
        return item.row && item.row->findSymbolItem("btn_receive") == button;
    });
    if (touched == items_.end()) return;
    panel_.select(static_cast<int>(touched - items_.data()));
    pressGetGift();
}

void PopupLoginGiftList::recGift(const std::string& objectName, const std::string& userName, int result) {
    if (result == 0) {
        lock(PopupGetGiftDone::create(objectName, userName, this,
                                      PopupMessageDlg::create(this, &PopupLoginGiftList::PopupCommon_Close)));
        // The host is told before the record goes, so it can still read the selection.
        if (endSelectDlg) endSelectDlg->exeSelect(this, Receive);
        // Taking the fifth of five gifts leaves one page of four, so the view falls back from page
        // 1 to page 0.
        panel_.removeSelected();
    }
    closeLoading();
}
