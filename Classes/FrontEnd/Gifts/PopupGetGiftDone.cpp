/*
 * Builds the notice for one received gift: it writes both names into the document and plays it
 * once. A tap tells the delegate, then takes the notice off its parent.
 */
#include "FrontEnd/Gifts/PopupGetGiftDone.h"

#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

PopupGetGiftDone* PopupGetGiftDone::create(const std::string& objectName, const std::string& userName,
                                           Node* parent, PopupMessageDlg* closed) {
    auto* popup = engine::make<PopupGetGiftDone>(objectName, userName, closed);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupGetGiftDone::PopupGetGiftDone(const std::string& objectName, const std::string& userName,
                                   PopupMessageDlg* closed)
    : ModalPopup("login_receive_done.fl"), closed_(closed) {
    parts::setText(document(), "user_name", userName);
    parts::setText(document(), "obj_name", objectName);
    document()->playWithCount(1);
}

void PopupGetGiftDone::onTap(flash::MySpriteBatchNode& /*part*/) {
    // The gift list's delegate unlocks with this pointer, so it is called before the removal,
    // which may free the pop-up.
    if (closed_) closed_->exeClose(this);
    removeFromParent();
}
