#pragma once

#include <string>

#include "Screens/Common/PicturePopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// One advert: a picture, which scrolls when it is long, and a box to tick for not seeing it again.
class PopupActAD : public PicturePopup {
public:
    /// The selection when the box is not ticked. Otherwise it is the advert's id.
    static constexpr int kKeepShowing = -1;

    /// The picture is a word picture of the folder "act".
    static PopupActAD* create(Node* parent, PopupSelectDlg* closed, const std::string& picture, int advertID);

    PopupActAD(PopupSelectDlg* closed, const std::string& picture, int advertID);

private:
    void onTap(flash::MySpriteBatchNode& part) override;
    void close();

    zqLib::ZQPtr<PopupSelectDlg> closed_;
    int advertID_;
    bool ticked_ = false;
};
