/*
 * Sends a draw or a question about rates, told apart by the mode, and spreads the fields of the
 * reply over one listener call.
 */
#include "Server/Services/TurnEggServerClass.h"

#include "Server/Messages/ItemMessages.h"

TurnEggServerClass::TurnEggServerClass() : Service({packet_type::kTurnEgg}) {}

void TurnEggServerClass::send_TurnEgg(int mode, int gachaID, int partType, int drawCount) {
    auto* request = zqLib::NEW<GM_TurnEgg>();
    request->mode = mode;
    // The ID and the part type are cut to 8 bits and the draw count to 16, so a `gachaID` of 300
    // would be sent as 44.
    request->gachaID = static_cast<std::int8_t>(gachaID);
    request->partType = static_cast<std::int8_t>(partType);
    request->drawCount = static_cast<std::int16_t>(drawCount);
    send(request);
}

void TurnEggServerClass::send_TurnEgg(TurnEggServerHandleDlg* listener, int mode, int gachaID, int partType,
                                      int drawCount) {
    // Set before sending, so the reply finds it. It replaces the earlier listener and stays for
    // later replies.
    setDelegate(listener);
    send_TurnEgg(mode, gachaID, partType, drawCount);
}

void TurnEggServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_TurnEgg>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_TurnEgg(reply.mode, reply.partType, reply.partIDs, reply.attrValues, reply.moneyType,
                             reply.cost, reply.getCount, reply.rate1, reply.rate2);
    });
}
