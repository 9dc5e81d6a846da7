/*
 * Lists the packs of one page in five rows and carries a purchase from the tap to the credited
 * reply. A star pack is checked against the player's P-coins and sent to the server at once; a
 * P-coin pack goes through the store first, whose result comes back to the static Bill_cb and is
 * passed to the shop in m_popup. Both ways meet in rec_BuyItem, which ends the busy state, credits
 * the player and redraws the page. The loading indicator locks the shop in between.
 */
#include "Screens/Shop/PopupShop2.h"

#include "BuildSettings.h"
#include "DataBase/Rows/ShopInfo.h"
#include "Engine/App/MessageBox.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Billing/CrossBilling.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Shop/ShopPacks.h"
#include "Server/Messages/ItemMessages.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr const char* kPCoinButton = "item_buy_btn_p";
constexpr const char* kStoreButton = "item_buy_btn";
constexpr int kStarPageFrame = 0;
constexpr int kPCoinPageFrame = 1;
constexpr int kPriceIconFrame = 1;
constexpr int kConsumable = 0;
constexpr engine::Point kIconOffset{0, -10};

// The pack's moneyType names what it gives, not what it costs: star packs are paid in P-coins, the
// others in the store.
bool costsPCoins(const ShopInfo& pack) {
    return pack.moneyType == GameDefine::ItemStars;
}

}  // namespace

void PopupShop2::Item::load(flash::SymbolItem* symbol) {
    row = symbol;
    // A row that the document lacks stays null; setData then keeps the pack but draws nothing, and
    // with no button it can't be tapped.
    if (!row) return;
    amount = parts::digits("", "iapnum.png");
    parts::put(row, "item_money", amount);
}

void PopupShop2::Item::setData(const ShopInfo* pack) {
    info = pack;
    if (!row) return;
    // An unused row is hidden and keeps its old button pointer. As info is null by then, a match
    // on that button still yields no pack.
    row->setShow(pack != nullptr);
    if (!pack) return;

    engine::Node* icon = PopupConfirm::createMoneyIcon(pack->moneyType);
    icon->setPosition(kIconOffset);
    parts::put(row, "photo_pos", icon);

    const shopPacks::Offer offer = shopPacks::offerOf(*pack);
    parts::setText(row, "name", CommonFunc::getStrWithInt("BONUS+", offer.bonusPercent, "%"));
    if (amount) amount->setNumber(std::to_string(offer.amount));

    parts::setShown(row, kPCoinButton, costsPCoins(*pack));
    parts::setShown(row, kStoreButton, !costsPCoins(*pack));
    // Only the button in use is remembered, because getPickBuyData finds the pack by comparing
    // this pointer with the tapped part. It is looked up on each call, since a change of page can
    // change the way of paying.
    button = row->findSymbolItem(costsPCoins(*pack) ? kPCoinButton : kStoreButton);
    parts::showFrame(button, "money_type_icon", kPriceIconFrame);
    parts::setText(button, "money_num", CommonFunc::getFloatToStr(pack->NTMoney));
}

PopupShop2* PopupShop2::create(int page, Node* parent, PopupMessageDlg* closeDlg) {
    auto* shop = engine::make<PopupShop2>(page, closeDlg);
    CommonFunc::addToParentTop(shop, parent);
    // Sets the world position, so the shop starts at the origin wherever its parent lies.
    CommonFunc::setWorldPosition(shop, {});
    // The store's callback is static and has no object of its own, so the newest shop registers
    // here to receive it.
    m_popup = shop;
    return shop;
}

PopupShop2::PopupShop2(int page, PopupMessageDlg* closeDlg)
    : ModalPopup("iq_iap.fl"),
      closeDlg_(closeDlg),
      loading_(PopupLoading::create(
          this, PopupConfirmDlg::create(this, &PopupShop2::PopupLoad_Start, &PopupShop2::PopupLoad_Close))),
      page_(page == StarPage ? StarPage : PCoinPage) {
    // The page and the loading indicator are set by now, and showPage needs the page. Any page
    // number other than StarPage has become PCoinPage.
    loadInterface();
    ItemServerClass::singleton()->setDelegate(this);
    CrossBilling::shared()->setCallback(&PopupShop2::Bill_cb);
}

void PopupShop2::loadInterface() {
    document()->stopAll(false);
    document()->setPosition(engine::Stage::shared().size().center());
    for (std::size_t i = 0; i < kRows; ++i)
        items_[i].load(document()->findSymbol("item" + std::to_string(i + 1)));
    showPage();
    document()->playWithCount(1, this);
}

void PopupShop2::finalEnd(flash::MySpriteBatchNode* timeline) {
    // Ends of other timelines are ignored; only the end of the document's own opening draws the
    // page again.
    if (timeline == document()) showPage();
}

void PopupShop2::chagePage(int page) {
    // The current page and unknown numbers change nothing, so the cast below only sees the two
    // valid pages.
    if (page == page_ || (page != StarPage && page != PCoinPage)) return;
    page_ = static_cast<Page>(page);
    showPage();
}

void PopupShop2::showPage() {
    const bool stars = page_ == StarPage;
    parts::showFrame(document(), "baseframe", stars ? kStarPageFrame : kPCoinPageFrame);
    parts::play(document(), stars ? "star_icon" : "p_icon");
    parts::putWords(document(), "info_title", stars ? "title/t_star_shop.png" : "title/t_p_shop.png");

    // With three packs, rows 1 to 3 are filled and rows 4 and 5 get null, which hides them. Packs
    // after the fifth are not shown.
    const auto packs = shopPacks::giving(page_);
    for (std::size_t i = 0; i < kRows; ++i)
        items_[i].setData(i < packs.size() ? packs[i] : nullptr);
}

void PopupShop2::onTap(flash::MySpriteBatchNode& part) {
    const std::string& name = part.getName();
    // Pack buttons are matched by pointer before any name is compared, because their names are the
    // same in every row.
    if (const ShopInfo* pack = getPickBuyData(&part)) {
        if (costsPCoins(*pack)) {
            buyWithPCoins(*pack);
        } else {
            buyInStore(*pack);
        }
    } else if (name == "buy1" || name == "buy2") {
        chagePage(name == "buy1" ? PCoinPage : StarPage);
    } else if (name == "close") {
        // Cleared only if it still points here, so that a newer shop goes on hearing the store.
        // With no shop registered, Bill_cb sends completed purchases by itself.
        if (m_popup == this) m_popup = nullptr;
        if (closeDlg_) closeDlg_->exeClose(this);
        removeFromParent();
    }
}

const ShopInfo* PopupShop2::getPickBuyData(const Node* button) const {
    for (const Item& item : items_) {
        if (item.button == button) return item.info;
    }
    return nullptr;
}

void PopupShop2::buyWithPCoins(const ShopInfo& pack) {
    auto* answered =
        PopupConfirmDlg::create(this, &PopupShop2::popDlgFunNoMoney_OK, &PopupShop2::popDlgFunNoMoney_Cancel);
    // A box means that the P-coins fall short: the shop waits behind it and sends nothing.
    if (auto* box = PopupNoMoney::isEnoughMoneyAndCreate(this, answered, GameDefine::ItemPCoins,
                                                         static_cast<int>(pack.NTMoney))) {
        lock(box);
        return;
    }
    setBusy(true);
    shopPacks::sendExchange(pack, *this);
}

void PopupShop2::buyInStore(const ShopInfo& pack) {
    // A second shop may have stood in front of this one meanwhile.
    m_popup = this;
    setBusy(true);
    engine::logInfo("Product ID = %s", pack.iapID.c_str());
    CrossBilling::shared()->setPublicKey(settings::kStorePublicKey);
    CrossBilling::shared()->purchaseByProductID(pack.iapID, kConsumable);
}

void PopupShop2::setBusy(bool busy) {
    // The indicator's start and close reports lock and unlock the shop, so a repeated call with
    // the same state must not reach it.
    if (busy == loading_->getIsShow()) return;
    if (busy) {
        loading_->startAtCenter();
    } else {
        loading_->close();
    }
}

void PopupShop2::Bill_cb(int code, const std::string& productID, const std::string& transactionID,
                         const std::string& extra) {
    // Whoever has the transaction id can claim the purchase, so it stays out of the log.
    engine::logInfo("type = %d str = %s", code, productID.c_str());
    PopupShop2* shop = m_popup;
    // With the shop gone, only a completed purchase still matters, as there is no busy state left
    // to end. The null listener leaves the reply to shopPacks.
    if (!shop) {
        if (code == CrossBilling::kCompleted)
            shopPacks::sendStorePurchase(productID, transactionID, extra, nullptr);
    } else if (code == CrossBilling::kCompleted) {
        shop->doCompleteTrans(productID, transactionID, extra);
    } else if (code == CrossBilling::kFailed) {
        shop->doFailedTrans(productID, transactionID);
    } else if (code == CrossBilling::kRestored) {
        shop->doRestoreTrans(productID, transactionID);
    }
}

void PopupShop2::doCompleteTrans(const std::string& productID, const std::string& transactionID,
                                 const std::string& extra) {
    engine::logInfo("Iap doCompleteTrans, PID = %s", productID.c_str());
    // After a successful send the shop stays busy until rec_BuyItem. For an unknown product
    // nothing was sent and no reply will come, so the busy state ends here.
    if (!shopPacks::sendStorePurchase(productID, transactionID, extra, this)) setBusy(false);
}

void PopupShop2::doFailedTrans(const std::string& productID, const std::string& /*transactionID*/) {
    engine::logInfo("Iap doFailedTrans, PID = %s", productID.c_str());
    setBusy(false);
}

void PopupShop2::doRestoreTrans(const std::string& productID, const std::string& /*transactionID*/) {
    engine::logInfo("Iap doRestoreTrans, PID = %s", productID.c_str());
    setBusy(false);
}

void PopupShop2::rec_BuyItem(const GM_Store* reply) {
    // Comes before the refusal is examined, so a refused purchase frees the shop as well.
    setBusy(false);
    if (!reply->isBuy) {
        const std::string refusal = GameDefine::getInfoStr(GameDefine::InfoPurchaseFailed);
        engine::showMessageBox(refusal, refusal);
        return;
    }
    // Must come before showPage: crediting a P-coin pack sets isShopBonusByItem, after which the
    // bonus is looked up for each pack and the amounts shown can differ.
    shopPacks::credit(*reply);
    showPage();  // the bonuses may have changed

    if (reply->get_type == GameDefine::ItemStars || reply->get_type == GameDefine::ItemPCoins) {
        auto* done = PopupMessageDlg::create(this, &PopupShop2::PopupBuyDone_Crose);
        lock(PopupConfirm::createStoreBuyDown(this, static_cast<GameDefine::ITEM_TYPE>(reply->get_type),
                                              reply->getAmount, done, done));
    }
    // One reply can open both boxes. Each is locked by itself and handed back to unLock by its own
    // report.
    if (reply->storeFlag) {
        auto* read = PopupMessageDlg::create(this, &PopupShop2::popDlgFunCommonClose);
        lock(PopupConfirm::createInfo(this, GameDefine::InfoBonusNotice, read, read));
    }
}

void PopupShop2::PopupBuyDone_Crose(void* popup) {
    // Also serves popDlgFunNoMoney_OK: in both cases the player's money may have changed, so the
    // display is refreshed after the unlock.
    unLock(popup);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}
