#include "Server/Services/Friend_Invite.h"

#include "Server/Messages/FriendMessages.h"

Friend_Invite::Friend_Invite() : Service({packet_type::kFriendInvite}) {}

void Friend_Invite::send_Friend_Invite(int mode, int modeValue) {
    send_Friend_Invite(mode, modeValue, {});
}

void Friend_Invite::send_Friend_Invite(int mode, int modeValue, const std::vector<std::string>& invitedIDs) {
    auto* request = zqLib::NEW<GM_FriendInvite>();
    request->mode = mode;
    request->modeValue = modeValue;
    request->invitedIDs = invitedIDs;
    send(request);
}

void Friend_Invite::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_FriendInvite>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_Friend_Invite(reply.mode, reply.modeValue, reply.inviteSettings, reply.inviteValue1,
                                   reply.inviteValue2, reply.inviteValue3, reply.inviteValue4,
                                   reply.inviteValue5, reply.inviteValue6, reply.inviteFlag);
    });
}
