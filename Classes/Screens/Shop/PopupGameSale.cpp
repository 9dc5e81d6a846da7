/*
 * Shows one special piece in a table with a single cell and turns the player's taps into one
 * number for the delegate. The first entry into a scene loads the document, which fills the cell
 * and the price button. A tap on buy either closes the pop-up with the piece's id or, when the
 * money falls short, locks it behind a PopupNoMoney box. Both answers of that box unlock the
 * pop-up again, so the player can retry or close it.
 */
#include "Screens/Shop/PopupGameSale.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"
#include "flash/MyTableView.h"
#include "flash/TextItem.h"

namespace {
constexpr const char* kBuyButton = "item_buy_btn_p";
constexpr int kFreeZOrder = 99;
constexpr int kStarFrame = 0;
constexpr int kPCoinFrame = 1;
}  // namespace

PopupGameSale* PopupGameSale::create(Node* parent, PopupSelectDlg* delegate, int specialID, int moneyType,
                                     int price) {
    auto* popup = engine::make<PopupGameSale>(delegate, specialID, moneyType, price);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupGameSale::PopupGameSale(PopupSelectDlg* delegate, int specialID, int moneyType, int price)
    : ModalPopup("iq_sale.fl"),
      delegate_(delegate),
      specialID_(specialID),
      moneyType_(moneyType),
      price_(price) {}

void PopupGameSale::onEnter() {
    ModalPopup::onEnter();
    // A node can enter a scene more than once, for example after a move to another parent. The
    // flag is tested and set in one expression, so the document is filled only the first time.
    if (!std::exchange(loaded_, true)) loadInterace();
}

void PopupGameSale::loadInterace() {
    // The picture has to exist before the table is made: the cell takes its size from it, and
    // updateCell puts it in place.
    picture_ = GameDefine::getWordSprite(CommonFunc::getStrWithInt("sale/saledounts_", specialID_, ".png"));
    if (Node* cell = document()->findSymbol("cell"); cell && picture_)
        cell->setContentSize(picture_->getContentSize());
    addLockTableView(document()->initTable("tableview", "cell", 1, this, nullptr,
                                           engine::ScrollDirection::Vertical, flash::DragType::FreeList));
    parts::putWords(document(), "info_title", "title/sale.png");
    showPrice();
    document()->playWithCount(1);
    flash::SymbolItem* frame = document()->findSymbol("baseframe");
    if (frame) frame->playWithCount(1);
    {
        const flash::OptionalLookup mayBeAbsent;
        if (flash::SymbolItem* check = document()->findSymbol("check")) check->stop();
    }
    if (frame) frame->play();
}

void PopupGameSale::showPrice() {
    flash::SymbolItem* button = document()->findSymbol(kBuyButton);
    if (!button) return;
    // Zero and negative prices both count as free, which swaps the number, icon and words for the
    // free picture.
    const bool free = price_ < 1;
    parts::setText(button, "money_num", std::to_string(price_));
    if (flash::TextItem* price = button->findTextItem("money_num")) price->setShow(!free);
    // The icon holds a frame for each kind of money, and would flicker between them if left to play.
    parts::showFrame(button, "money_type_icon",
                     moneyType_ == GameDefine::ItemStars ? kStarFrame : kPCoinFrame);
    parts::setShown(button, "money_type_icon", !free);
    parts::setShown(button, "btn_name", !free);
    if (free) button->addChild(engine::Sprite::create("image/free.png"), kFreeZOrder);
}

void PopupGameSale::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int /*index*/) {
    if (!picture_) return;
    // There is one picture node for whichever cell is being filled, and a node can have only one
    // parent, so it leaves the old one first.
    picture_->removeFromParent();
    parts::put(cell, "cell_pos", picture_);
}

void PopupGameSale::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "close") {
        closeWith(kDeclined);
    } else if (part.getName() == kBuyButton) {
        buy();
    }
}

void PopupGameSale::buy() {
    // A free piece must skip the money check, because isEnoughMoney is false without a player or
    // for an unknown money type, even at price 0. At price 30 with 20 in hand, the box opens
    // instead.
    if (price_ < 1 || PopupNoMoney::isEnoughMoney(moneyType_, price_)) {
        closeWith(specialID_);
        return;
    }
    lock(PopupNoMoney::create(moneyType_, this,
                              PopupConfirmDlg::create(this, &PopupGameSale::popDlgFunIfNoMoneyYes,
                                                      &PopupGameSale::popDlgFunIfNoMoneyNo)));
}

void PopupGameSale::closeWith(int selection) {
    // The delegate is told first, while the pop-up is still in place; removal may release it, so
    // nothing follows that.
    if (delegate_) delegate_->exeSelect(this, selection);
    removeFromParent();
}

void PopupGameSale::popDlgFunIfNoMoneyYes(void* popup) {
    // The yes comes after the shop has closed, when the player may own more, so the money on
    // display is refreshed. The purchase is not repeated by itself: the player taps buy again.
    unLock(popup);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}
