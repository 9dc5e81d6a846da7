/*
 * Forwards each purchase request to the shared `AndroidBilling`, which holds all the state.
 */
#include "Platform/Billing/CrossBilling.h"

#include "Platform/Billing/AndroidBilling.h"

CrossBilling* CrossBilling::shared() {
    static CrossBilling instance;
    return &instance;
}

void CrossBilling::setCallback(Callback callback) {
    AndroidBilling::shared()->setCallback(std::move(callback));
}

void CrossBilling::setPublicKey(const std::string& key) {
    AndroidBilling::shared()->setPublic64BaseKey(key);
}

void CrossBilling::purchaseByProductID(const std::string& productID, int type) {
    // The product goes first because only this call carries its type; the purchase itself names
    // just the ID. Without a public key the product is still registered, though no purchase
    // follows.
    addRequestProductID(productID, type);
    AndroidBilling::shared()->purchaseByProductID(productID);
}

void CrossBilling::addRequestProductID(const std::string& productID, int type) {
    AndroidBilling::shared()->addRequestProductID(productID, type);
}

void CrossBilling::startEnvironment() {
    AndroidBilling::shared()->startEnvironment();
}

void CrossBilling::setIsTestMode(bool testMode) {
    AndroidBilling::shared()->setIsTestMode(testMode);
}
