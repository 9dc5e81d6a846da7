#pragma once

#include "Platform/Billing/CrossBilling.h"

/// The Java calls behind `CrossBilling`.
class AndroidBilling {
public:
    static AndroidBilling* shared();

    AndroidBilling(const AndroidBilling&) = delete;
    AndroidBilling& operator=(const AndroidBilling&) = delete;
    ~AndroidBilling() { destroy(); }

    void setCallback(CrossBilling::Callback callback) { callback_ = std::move(callback); }
    void setPublic64BaseKey(const std::string& key);
    void addRequestProductID(const std::string& productID, int type);
    /// Without a public key it only shows the developer a box.
    void purchaseByProductID(const std::string& productID) const;
    /// The store connects in the background, so this is never true yet.
    bool startEnvironment();
    void setIsTestMode(bool testMode);
    void destroy();

    /// Passes a result on, if there is a callback.
    void report(int code, const std::string& productID, const std::string& transactionID) const;

private:
    AndroidBilling() = default;

    bool hasPublicKey_ = false;
    CrossBilling::Callback callback_;
};
