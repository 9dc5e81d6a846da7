#pragma once

#include <functional>
#include <string>

/// Purchases for real money, which the Java side carries out with the store.
///
/// Hand over the store's public key before buying. The result reaches the callback in a later frame,
/// unchecked: judging a purchase is left to the game server.
class CrossBilling {
public:
    static constexpr int kCompleted = 0;
    static constexpr int kFailed = 1;
    static constexpr int kRestored = 2;

    /// It stays until the next one is set, so it must not point into a screen that may go.
    using Callback = std::function<void(int code, const std::string& productID,
                                        const std::string& transactionID, const std::string& extra)>;

    static CrossBilling* shared();

    void setCallback(Callback callback);
    void setPublicKey(const std::string& key);
    void purchaseByProductID(const std::string& productID, int type);
    void addRequestProductID(const std::string& productID, int type);
    void startEnvironment();
    void setIsTestMode(bool testMode);
    bool getIsTestMode() const { return false; }
};
