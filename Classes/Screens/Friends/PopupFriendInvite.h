#pragma once

#include <cstdint>
#include <string>

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

class GameSetData;

/// The six rewards for inviting friends, with a tab for each way of inviting, and a stamp on every reward
/// that has been earned that way. The server sends the rewards themselves by mail.
class PopupFriendInvite : public ModalPopup {
public:
    static PopupFriendInvite* create(Node* parent, PopupMessageDlg* delegate);

    /// Null for a type without a picture, and for an id that the tables do not know.
    static Node* getItemImage(int type, int id);
    /// A reward in words; empty in the same cases.
    static std::string getGetText(int type, int id, std::int64_t amount);

    explicit PopupFriendInvite(PopupMessageDlg* delegate);

private:
    void onTap(flash::MySpriteBatchNode& part) override;
    void showReward(int slot, const GameSetData& reward);
    void showTab(int tab);
    void setType(int tab, int count, int tier);

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
    int tab_ = 0;  // from 1
};
