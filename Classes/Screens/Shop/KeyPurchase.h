#pragma once

#include "ZQLib/ZQPtr.h"

class HideCoverLayer;
class LockClass;
class PopupKeyShop;

/// A menu scene's way to more keys: the key shop, its money check and its request.
///
/// The scene holds one as a member, and stays locked while any of these is open. It hears the server's reply
/// itself, and calls `confirm` for one about bought keys.
class KeyPurchase {
public:
    /// Writes the balances that every reply about keys carries into the player's record.
    static void storeReply(int keys, int pCoins);

    KeyPurchase(HideCoverLayer& host, LockClass& lock);
    KeyPurchase(const KeyPurchase&) = delete;
    KeyPurchase& operator=(const KeyPurchase&) = delete;
    ~KeyPurchase();

    /// Says that there is no key left, and opens the shop if the player agrees.
    void offerShop();
    void openShop();
    void confirm();

private:
    void buy();

    HideCoverLayer& host_;
    LockClass& lock_;
    zqLib::ZQPtr<PopupKeyShop> shop_;  // made when it is first needed
};
