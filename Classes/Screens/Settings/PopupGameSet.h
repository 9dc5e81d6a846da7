#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// The country map's settings: stored switches for music and sound, the invitation code, and the versions.
class PopupGameSet : public ModalPopup {
public:
    static PopupGameSet* create(int playerID, Node* parent, PopupMessageDlg* delegate);

    PopupGameSet(int playerID, PopupMessageDlg* delegate);

private:
    struct Switch;

    void loadInterface(int playerID);
    void onTap(flash::MySpriteBatchNode& part) override;
    void show(const Switch& which, bool on);
    void toggle(const Switch& which, const flash::MySpriteBatchNode& button);
    void Invite_Select(void* popup) { unLock(popup); }
    void popDlgFunCommonClose(void* popup) { unLock(popup); }

    static const Switch kMusic;
    static const Switch kSound;

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
};
