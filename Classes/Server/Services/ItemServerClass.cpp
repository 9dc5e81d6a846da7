#include "Server/Services/ItemServerClass.h"

#include "Server/Messages/ItemMessages.h"

ItemServerClass::ItemServerClass() : Service({packet_type::kStore, packet_type::kSellItem}) {}

void ItemServerClass::send_BuyItem(int sendType, int sendUID, int attrType, const std::string& transactionID,
                                   const std::string& receipt, const std::string& localIP) {
    auto* request = zqLib::NEW<GM_Store>();
    request->send_type = static_cast<std::int8_t>(sendType);
    request->send_uid = sendUID;
    request->attr_type = static_cast<std::int16_t>(attrType);
    request->TransactionsID = transactionID;
    request->receipt = receipt;
    request->localIP = localIP;
    send(request);
}

void ItemServerClass::send_SellItem(int sellType, int sellID) {
    auto* request = zqLib::NEW<GM_SellItem>();
    request->sellType = static_cast<std::int8_t>(sellType);
    request->sellID = sellID;
    send(request);
}

void ItemServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_Store>(packetType, buffer,
                      [](auto& listener, const auto& reply) { listener.rec_BuyItem(&reply); });
    deliver<GM_SellItem>(packetType, buffer,
                         [](auto& listener, const auto& reply) { listener.rec_SellItem(&reply); });
}
