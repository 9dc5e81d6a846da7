#include "Server/Services/BusinessServerClass.h"

#include "Server/Messages/ItemMessages.h"

BusinessServerClass::BusinessServerClass() : Service({packet_type::kBuySpecialInGame}) {}

void BusinessServerClass::send_buySpecialInGame(int specialID) {
    ++sendCount_;
    auto* request = zqLib::NEW<GM_BuySpecialInGame>();
    request->specialID = specialID;
    send(request);
}

void BusinessServerClass::forgetUnansweredPurchases() {
    if (auto* service = existing()) service->sendCount_ = 0;
}

void BusinessServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    // Never below 0: the late reply to a forgotten purchase must not count for the next one.
    if (packetType == GM_BuySpecialInGame::kType && sendCount_ > 0) --sendCount_;
    deliver<GM_BuySpecialInGame>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_buySpecialInGame(reply.specialID, reply.moneyType, reply.price);
    });
}
