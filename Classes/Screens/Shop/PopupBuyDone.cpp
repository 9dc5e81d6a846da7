/*
 * Builds a notice about a bought item from one of two documents, and reports to its delegate
 * before it removes itself.
 */
#include "Screens/Shop/PopupBuyDone.h"

#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

PopupBuyDone* PopupBuyDone::create(const std::string& name, int days, Node* parent,
                                   PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupBuyDone>(name, days, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

// With `days` at -1 the first document is loaded and no number is set. From 0 up it is the second,
// with "day_num" filled, so 0 shows as "0".
PopupBuyDone::PopupBuyDone(const std::string& name, int days, PopupMessageDlg* delegate)
    : ModalPopup(days < 0 ? "slet_buy_done.fl" : "sletd_buy_limit.fl"), delegate_(delegate) {
    parts::setText(document(), "obj_name", name);
    if (days >= 0) parts::setText(document(), "day_num", std::to_string(days));
    document()->playWithCount(1);
}

void PopupBuyDone::onTap(flash::MySpriteBatchNode& /*part*/) {
    if (delegate_) delegate_->exeClose(this);
    removeFromParent();
}
