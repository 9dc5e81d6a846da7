/*
 * Compares the player's money with a price and, when it falls short, shows a box whose yes opens
 * the shop at the page for the missing money. The box stays in the tree, hidden, while the shop is
 * open, because the shop reports its closing to it. That report is then passed on to the box's own
 * delegate, and the box goes away.
 */
#include "Screens/Shop/PopupNoMoney.h"

#include "DataBase/DataBase.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Shop/PopupShop2.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

bool isMoney(int type) {
    return type == GameDefine::ItemStars || type == GameDefine::ItemPCoins;
}

engine::Node* lackText(int type) {
    if (!isMoney(type)) return nullptr;
    return PopupConfirm::createText(GameDefine::getInfoStr(
        type == GameDefine::ItemStars ? GameDefine::InfoNotEnoughStars : GameDefine::InfoNotEnoughPCoins));
}

}  // namespace

bool PopupNoMoney::isEnoughMoney(int type, int amount) {
    const DataBase* store = DataBase::share();
    // Holding exactly the price is enough: 10 pays for 10 but not for 11.
    return store->getPlayerData() && isMoney(type) && store->getMyMoney(type) >= amount;
}

PopupNoMoney* PopupNoMoney::isEnoughMoneyAndCreate(Node* parent, PopupConfirmDlg* delegate, int type,
                                                   int amount) {
    return isEnoughMoney(type, amount) ? nullptr : create(type, parent, delegate);
}

PopupNoMoney* PopupNoMoney::create(int type, Node* parent, PopupConfirmDlg* delegate) {
    auto* popup = engine::make<PopupNoMoney>(type, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupNoMoney::PopupNoMoney(int type, PopupConfirmDlg* delegate)
    : PopupConfirm(createTitle(), createMoneyIcon(type), lackText(type), nullptr, nullptr),
      type_(type),
      delegate_(delegate) {}

void PopupNoMoney::touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) {
    if (symbol->getName() == "yes") {
        openShop();
    } else if (symbol->getName() == "no") {
        close();
    }
}

void PopupNoMoney::openShop() {
    // The shop joins the box's parent, not the box, since a child would vanish when the box hides
    // itself below.
    PopupShop2::create(type_ == GameDefine::ItemStars ? PopupShop2::StarPage : PopupShop2::PCoinPage,
                       getParent(), PopupMessageDlg::create(this, &PopupNoMoney::PopupShop_Close));
    // Without a listener the hidden box can't answer taps meant for the shop.
    document()->setSymbolActionListener(nullptr);
    setVisible(false);
}

void PopupNoMoney::close() {
    // The delegate may drop the box while it handles the no, so the box is held until its own
    // removal is done.
    const engine::KeepAlive self(this);
    if (delegate_) delegate_->exeNo(this);
    removeFromParent();
}

void PopupNoMoney::PopupShop_Close(void* /*shop*/) {
    if (delegate_) delegate_->exeYes(this);
    removeFromParent();
}

PopupNoKey* PopupNoKey::isEnoughKeyAndCreate(Node* parent, PopupMessageDlg* delegate, int /*amount*/) {
    return DataBase::share()->getActValue() > 0 ? nullptr : create(parent, delegate);
}
