#pragma once

#include <string>

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Tells the player that a friend's gift has been received. Any tap on it closes it.
class PopupGetGiftDone : public ModalPopup {
public:
    static PopupGetGiftDone* create(const std::string& objectName, const std::string& userName, Node* parent,
                                    PopupMessageDlg* closed);

    PopupGetGiftDone(const std::string& objectName, const std::string& userName, PopupMessageDlg* closed);

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> closed_;
};
