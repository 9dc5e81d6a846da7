#pragma once

#include <string>

#include "Server/Services/Service.h"

class GM_SellItem;
class GM_Store;

/// Hears the replies of `ItemServerClass`.
class ItemServerHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_BuyItem(const GM_Store* /*reply*/) {}
    virtual void rec_SellItem(const GM_SellItem* /*reply*/) {}
};

/// Purchases in the shop, and item sales.
class ItemServerClass : public Service<ItemServerClass, ItemServerHandleDelegate> {
public:
    void send_BuyItem(int sendType, int sendUID, int attrType, const std::string& transactionID,
                      const std::string& receipt, const std::string& localIP);
    void send_SellItem(int sellType, int sellID);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    ItemServerClass();
};
