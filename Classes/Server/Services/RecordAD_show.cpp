/*
 * Reports a shown advert by its ID, and passes the ID and value of a reply to the listener.
 */
#include "Server/Services/RecordAD_show.h"

#include "Server/Messages/SettingMessages.h"

RecordAD_show::RecordAD_show() : Service({packet_type::kADshow}) {}

void RecordAD_show::send_ADShow(int adID) {
    auto* request = zqLib::NEW<GM_ADshow>();
    request->adID = adID;
    send(request, /*needsReply=*/false);
}

void RecordAD_show::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_ADshow>(packetType, buffer, [](auto& listener, const auto& reply) {
        // `GM_ADshow` serves as request and reply; `send_ADShow` leaves `adValue` unset.
        listener.rec_ADShow(reply.adID, reply.adValue);
    });
}
