#pragma once

#include <string>
#include <vector>

#include "Server/Records/GameSetData.h"
#include "Server/Services/Service.h"

/// Hears the replies of `Friend_Invite`.
class Friend_InviteHandleDlg : public zqLib::WeakListener {
public:
    virtual void rec_Friend_Invite(int /*mode*/, int /*modeValue*/,
                                   const std::vector<GameSetData>& /*rewards*/, int /*value1*/,
                                   int /*value2*/, int /*invitedCount*/, int /*value4*/, int /*value5*/,
                                   int /*value6*/, bool /*flag*/) {}
};

/// Invitations of social-network friends, and their rewards. The modes are in `GM_FriendInvite`.
class Friend_Invite : public Service<Friend_Invite, Friend_InviteHandleDlg> {
public:
    void send_Friend_Invite(int mode, int modeValue);
    void send_Friend_Invite(int mode, int modeValue, const std::vector<std::string>& invitedIDs);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    Friend_Invite();
};
