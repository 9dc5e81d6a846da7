#pragma once

#include <string>
#include <vector>

class GM_Store;
class ItemServerHandleDelegate;
class ShopInfo;

/// The rules of the shop's packs, apart from any screen.
namespace shopPacks {

/// What a pack is shown to give. What it does give is up to the server.
struct Offer {
    int amount = 0;  ///< with the bonus
    int bonusPercent = 0;
};

/// The packs that give that money, in the order of their ids.
std::vector<const ShopInfo*> giving(int moneyType);
Offer offerOf(const ShopInfo& pack);

/// Asks the server to exchange P-coins for the pack.
void sendExchange(const ShopInfo& pack, ItemServerHandleDelegate& listener);
/// Hands the server a purchase that the store has completed. Without a listener the reply is credited all
/// the same. False for a product that is no pack.
bool sendStorePurchase(const std::string& productID, const std::string& transactionID,
                       const std::string& receipt, ItemServerHandleDelegate* listener);
/// Applies the reply to a purchase to the player's record.
void credit(const GM_Store& reply);

}  // namespace shopPacks
