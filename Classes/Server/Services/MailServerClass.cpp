#include "Server/Services/MailServerClass.h"

#include "Server/Messages/FriendMessages.h"

MailServerClass::MailServerClass() : Service({packet_type::kMailSystem}) {}

void MailServerClass::send_GetMailList() {
    auto* request = zqLib::NEW<GM_MailSystem>();
    request->mode = GM_MailSystem::kListMails;
    send(request);
}

void MailServerClass::send_DeleteMailByID(const std::vector<std::int64_t>& mailIDs) {
    auto* request = zqLib::NEW<GM_MailSystem>();
    request->mode = GM_MailSystem::kTakeMails;
    request->mailIDs = mailIDs;
    send(request);
}

void MailServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_MailSystem>(packetType, buffer, [](auto& listener, const auto& reply) {
        if (reply.mode == GM_MailSystem::kListMails)
            listener.rec_GetMailList(reply.mails);
        else
            listener.rec_DeleteMailByID(reply.mailIDs);
    });
}
