#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Tells of an item that was bought, and closes at any touch.
class PopupBuyDone : public ModalPopup {
public:
    /// With `days` below 0 the item is the player's for good.
    static PopupBuyDone* create(const std::string& name, int days, Node* parent, PopupMessageDlg* delegate);

    PopupBuyDone(const std::string& name, int days, PopupMessageDlg* delegate);

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
};
