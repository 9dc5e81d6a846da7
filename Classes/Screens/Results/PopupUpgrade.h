#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Celebrates a new level, and shows what comes with it. It pays nothing: the server has done that.
class PopupUpgrade : public ModalPopup {
public:
    /// A new level always fills the keys, so their number is not shown.
    static PopupUpgrade* create(Node* parent, int level, int pCoins, int keys, PopupMessageDlg* delegate);

    PopupUpgrade(int level, int pCoins, PopupMessageDlg* delegate);

private:
    void loadIterface(int level, int pCoins);
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
};
