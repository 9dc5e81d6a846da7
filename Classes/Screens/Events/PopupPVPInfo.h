#pragma once

#include <string>

#include "Screens/Common/PicturePopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Explains the event races with one picture, which scrolls when it is long.
class PopupPVPInfo : public PicturePopup {
public:
    /// `picture` is a word picture, such as "act/featured_events.png". The delegate may be null.
    static PopupPVPInfo* create(Node* parent, PopupMessageDlg* closed, const std::string& picture);

    PopupPVPInfo(PopupMessageDlg* closed, const std::string& picture);

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> closed_;
};
