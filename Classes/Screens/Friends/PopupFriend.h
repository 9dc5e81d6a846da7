#pragma once

#include <string>
#include <vector>

#include "Platform/Social/FBDelegate.h"
#include "Platform/WZCommon.h"
#include "Screens/Common/PlayerListPopup.h"
#include "Server/Records/FriendBaseData.h"
#include "Server/Services/Friend_Invite.h"

class FriendServerClass;

/// The player's friends, who can each be sent a key, and players who could become friends. Two buttons invite
/// people from outside the game.
///
/// It asks for the lists but does not hear the replies: the opener listens to the friend service and fills
/// the data store, and the pop-up waits until `isServerDataLoadOK`.
class PopupFriend : public PlayerListPopup,
                    public WZCommon::OpenUIDelegate,
                    public FBDelegate,
                    public Friend_InviteHandleDlg {
public:
    /// The opener stays locked until the pop-up closes.
    static PopupFriend* create(Node* parent, LockClass* opener, FriendServerClass* service);
    /// Whether the store has the friends, the recommended players and who can be sent a key.
    static bool isServerDataLoadOK();

    PopupFriend(LockClass* opener, FriendServerClass* service);

    void update(float dt) override;
    void openURL_ActEnd() override;
    void InviteFriend(int result, const std::vector<std::string>& ids) override;
    void rec_Friend_Invite(int mode, int count, const std::vector<GameSetData>& rewards, int value1,
                           int value2, int value3, int value4, int value5, int value6, bool flag) override;

private:
    enum class Tab { Friends, Recommended };

    void open() override;
    void onTap(flash::MySpriteBatchNode& part) override;
    int rowCount() const override { return static_cast<int>(listed().size()); }
    Row rowAt(int index) const override;
    void onRowButton(int index) override;

    const std::vector<FriendBaseData>& listed() const {
        return tab_ == Tab::Friends ? friends_ : recommended_;
    }
    void requestStaleLists();
    void showLists();
    void changeTab(Tab tab);
    void initFriendTable(Tab tab);
    void markTabs();
    void sendKey(int userID);
    void addFriend(const FriendBaseData& player);
    void inviteThroughSocialNetwork();
    void shareThroughMessenger();
    void popDlgFunCommonClose(void* popup) { unLock(popup); }

    FriendServerClass* service_;
    std::vector<FriendBaseData> friends_;
    std::vector<FriendBaseData> recommended_;
    Tab tab_ = Tab::Friends;
    bool hasLists_ = false;
    int inviteGuardFrames_ = 0;  // until another invitation may be sent
};
