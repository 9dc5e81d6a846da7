/*
 * Asks for one pop-up by its ID and passes the returned ID and values to the listener.
 */
#include "Server/Services/UIBuilderServerClass.h"

#include "Server/Messages/SettingMessages.h"

UIBuilderServerClass::UIBuilderServerClass() : Service({packet_type::kUIBuilder}) {}

void UIBuilderServerClass::send_GetUIDatas(int uiID) {
    auto* request = zqLib::NEW<GM_UIBuilder>();
    // Sent in 16 bits, so 70000 would become 4464.
    request->uiID = static_cast<std::int16_t>(uiID);
    send(request);
}

void UIBuilderServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_UIBuilder>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_UIDatas(reply.uiID, reply.uiValues);
    });
}
