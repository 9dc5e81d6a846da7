/*
 * Leads from a lack of keys to a purchase: a question, the shop, a balance check and a request to
 * the player service. The shop's buy selection runs `buy`, and `confirm` tells the shop of the
 * outcome. The callbacks capture `this`, so the object must live as long as they can be called.
 */
#include "Screens/Shop/KeyPurchase.h"

#include "DataBase/DataBase.h"
#include "Screens/Shop/PopupKeyShop.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Records/PlayerData.h"
#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"

// Overwrites the balances instead of adding to them. Without a player record the values are
// dropped.
void KeyPurchase::storeReply(int keys, int pCoins) {
    if (PlayerData* player = DataBase::share()->getPlayerData()) {
        player->pmoney = pCoins;
        player->actValue = static_cast<std::int16_t>(keys);
    }
}

KeyPurchase::KeyPurchase(HideCoverLayer& host, LockClass& lock) : host_(host), lock_(lock) {}

// Defined here because the header only declares `PopupKeyShop`, and releasing `shop_` may need the
// full type.
KeyPurchase::~KeyPurchase() = default;

void KeyPurchase::offerShop() {
    auto* agreed = PopupMessageDlg::create(&host_, [this](void* box) {
        // The shop takes its lock before the question gives up its own, so the scene does not come
        // free in between.
        openShop();
        lock_.unLock(box);
    });
    auto* declined = PopupMessageDlg::create(&host_, [this](void* box) { lock_.unLock(box); });
    lock_.lock(PopupConfirm::createKeyNotEnough(&host_, agreed, declined));
}

void KeyPurchase::openShop() {
    // The shop is built once and used again, so its delegates are set only the first time.
    if (!shop_) {
        shop_ = engine::make<PopupKeyShop>();
        shop_->loading = PopupLoading::create(shop_);
        shop_->beginSelectDlg = PopupSelectDlg::create(&host_, [this](void*, int selection) {
            if (selection == PopupKeyShop::Buy) buy();
        });
        shop_->endSelectDlg =
            PopupSelectDlg::create(&host_, [this](void*, int) { lock_.unLock(shop_.get()); });
    }
    // A shop that is still open must not be added to the parent again.
    if (lock_.isLock(shop_.get())) return;
    CommonFunc::addToParentTop(shop_, &host_);
    shop_->open();
    lock_.lock(shop_.get());
}

void KeyPurchase::buy() {
    // Serves both answers of the box. The shop gets the same call as after a reply, though no
    // request was sent.
    const auto giveUp = [this](void* box) {
        lock_.unLock(box);
        host_.updateMoney();
        confirm();
    };
    auto* answered = PopupConfirmDlg::create(&host_, giveUp, giveUp);
    // A box means that the purchase stops here, and null lets the request go out.
    if (auto* box = PopupNoMoney::isEnoughMoneyAndCreate(&host_, answered, GameDefine::ItemPCoins,
                                                         PopupKeyShop::kPrice)) {
        lock_.lock(box);
        return;
    }
    const DataBase* store = DataBase::share();
    // Sends the balances as they stand before the purchase. Nothing is deducted here.
    PlayerServerClass::singleton()->send_updateAct(GM_updateAct::kBuyKeys, PopupKeyShop::kPrice,
                                                   store->getMyMoney(GameDefine::ItemPCoins), 0,
                                                   static_cast<std::int16_t>(store->getActValue()));
}

void KeyPurchase::confirm() {
    if (shop_) shop_->rec_updateKey(GM_updateAct::kBuyKeys);
}
