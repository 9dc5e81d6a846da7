/*
 * Asks for one text, tells the listener, and then splits the text at its commas into two stored
 * settings.
 */
#include "Server/Services/getMessageHandle.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Settings.h"
#include "Server/Messages/SettingMessages.h"

namespace {

void storeNotificationTexts(const zqLib::ZQString& message) {
    const auto texts = message.split(",");
    auto& settings = engine::Settings::shared();
    // A missing part leaves its old setting alone: "a" replaces only the first, and in "a,b,c" the
    // third is dropped.
    if (!texts.empty()) settings.setString("postmessage1", texts[0]);
    if (texts.size() > 1) settings.setString("postmessage2", texts[1]);
}

}  // namespace

getMessageHandle::getMessageHandle() : Service({packet_type::kGetMessage}) {}

void getMessageHandle::send_getMessage() {
    send(zqLib::NEW<GM_getMessage>());
}

void getMessageHandle::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_getMessage>(packetType, buffer, [](auto& listener, const auto& reply) {
        // The listener is told first, so settings it reads during this call are still the old
        // ones.
        listener.rec_geteMessage(reply.message);
        engine::logInfo("str = %s", reply.message.c_str());
        storeNotificationTexts(reply.message);
    });
}
