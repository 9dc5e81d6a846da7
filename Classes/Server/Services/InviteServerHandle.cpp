#include "Server/Services/InviteServerHandle.h"

#include "Server/Messages/FriendMessages.h"

InviteServerHandle::InviteServerHandle() : Service({packet_type::kInvite}) {}

void InviteServerHandle::send_InviteSet(const std::string& code) {
    auto* request = zqLib::NEW<GM_Invite>();
    request->inviteCode = code;
    send(request);
}

void InviteServerHandle::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_Invite>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_InviteContent(reply.inviteCode, reply.inviteValue1, reply.inviteResult,
                                   reply.inviteValue2, reply.inviteValue3);
    });
}
