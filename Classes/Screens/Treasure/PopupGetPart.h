#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Shows a collectible part that the player has just found, with its stars. No screen opens it yet.
class PopupGetPart : public ModalPopup {
public:
    static PopupGetPart* create(Node* parent, int partID, int stars, PopupMessageDlg* delegate);

    PopupGetPart(int partID, int stars, PopupMessageDlg* delegate);

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
};
