/*
 * Works out what each pack shows, sends purchases to the item service and books the replies on the
 * player's record. Exchanges and store purchases share one send, which first names the listener
 * for the reply. A store purchase without a listener gets a permanent one, which credits the
 * player and refreshes the money display of the running scene.
 */
#include "Screens/Shop/ShopPacks.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/App/Director.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Platform/WZCommon.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Records/PlayerData.h"
#include "Server/Services/ItemServerClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"

namespace shopPacks {

namespace {

constexpr int kNoAttribute = -1;
constexpr int kIPVersion = 4;
constexpr int kWhole = 100;

/// Takes the reply to a purchase that has outlasted its shop.
class LateReplies : public ItemServerHandleDelegate {
public:
    void rec_BuyItem(const GM_Store* reply) override {
        credit(*reply);
        // No shop is known here, so each direct child of the running scene is asked to refresh its
        // money.
        const engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene) return;
        for (const auto& layer : scene->getChildren())
            HideCoverLayer::updateMoneyAncestorIsHideColverLayer(layer);
    }
};

int bonusOf(const ShopInfo& pack) {
    const PlayerData* player = DataBase::share()->getPlayerData();
    if (!player) return 0;
    const bool givesStars = pack.moneyType == GameDefine::ItemStars;
    // While isShopBonusByItem is 0, each P-coin pack gets the same shopBonus. Otherwise, and for
    // star packs in any case, the percentage is found by the pack's uid, and an unlisted pack has
    // none.
    if (!givesStars && player->isShopBonusByItem == 0) return player->shopBonus;
    const auto& bonuses = givesStars ? player->starBonusMap : player->pcoinBonusMap;
    const auto found = bonuses.find(pack.uid);
    return found == bonuses.end() ? 0 : found->second;
}

void send(const ShopInfo& pack, const std::string& transactionID, const std::string& receipt,
          const std::string& address, ItemServerHandleDelegate& listener) {
    ItemServerClass* service = ItemServerClass::singleton();
    // Set before sending, so that the reply goes to this listener and not to an earlier one.
    service->setDelegate(&listener);
    service->send_BuyItem(GameDefine::ItemShopPack, pack.uid, kNoAttribute, transactionID, receipt, address);
}

}  // namespace

std::vector<const ShopInfo*> giving(int moneyType) {
    // The pointers refer to the entries of shopTable itself, so they last only as long as those
    // entries do.
    std::vector<const ShopInfo*> packs;
    for (const auto& [id, pack] : DataBase::share()->shopTable) {
        if (pack.moneyType == moneyType) packs.push_back(&pack);
    }
    return packs;
}

Offer offerOf(const ShopInfo& pack) {
    // A pack of 100 with 5 percent gives 100 * 105 / 100 = 105. The 64-bit factor widens the
    // product before the division, and fractions are cut off: 15 with 5 percent stays 15.
    const int bonus = bonusOf(pack);
    // In whole numbers, since floats would show 100 with 5 percent as 104.
    return {static_cast<int>(pack.money * (std::int64_t{kWhole} + bonus) / kWhole), bonus};
}

void sendExchange(const ShopInfo& pack, ItemServerHandleDelegate& listener) {
    send(pack, "0", "", "", listener);
}

bool sendStorePurchase(const std::string& productID, const std::string& transactionID,
                       const std::string& receipt, ItemServerHandleDelegate* listener) {
    // Only P-coin packs are searched, as star packs are not sold in the store.
    const auto packs = giving(GameDefine::ItemPCoins);
    const auto pack = std::ranges::find(packs, productID, &ShopInfo::iapID);
    if (pack == packs.end()) {
        engine::logWarning("The store sold %s, which is no pack of the shop", productID.c_str());
        return false;
    }
    // Static, because the reply arrives after this function has returned and the listener must
    // still exist then.
    static LateReplies lateReplies;
    send(**pack, transactionID, receipt, WZCommon::getLocalIP(kIPVersion),
         listener ? *listener : lateReplies);
    return true;
}

void credit(const GM_Store& reply) {
    PlayerData* player = DataBase::share()->getPlayerData();
    if (!player || !reply.isBuy) return;
    if (reply.get_type == GameDefine::ItemStars) {
        // The cost is taken only for stars; a P-coin pack was already paid for in the store.
        player->pmoney -= reply.cost_money;
        player->cookie += reply.getAmount;
    } else if (reply.get_type == GameDefine::ItemPCoins) {
        player->pmoney += reply.getAmount;
        player->isShopBonusByItem = 1;
    }
}

}  // namespace shopPacks
