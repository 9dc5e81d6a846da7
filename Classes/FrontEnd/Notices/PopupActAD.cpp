/*
 * Shows one advert and reports on closing whether it is to be hidden. Taps on the check part flip
 * ticked_ and its frame; a tap on the close part runs close, which tells the server service if the
 * box is ticked, and then the delegate.
 */
#include "FrontEnd/Notices/PopupActAD.h"

#include "DataBase/GameDefine.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Services/RecordAD_show.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

PopupActAD* PopupActAD::create(Node* parent, PopupSelectDlg* closed, const std::string& picture,
                               int advertID) {
    auto* popup = engine::make<PopupActAD>(closed, picture, advertID);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupActAD::PopupActAD(PopupSelectDlg* closed, const std::string& picture, int advertID)
    : PicturePopup(GameDefine::getWordSprite("act/" + picture)), closed_(closed), advertID_(advertID) {
    parts::showFrame(document(), "check", 0);
    if (flash::TextItem* label = document()->findTextItem("noshow_text")) {
        label->setString(GameDefine::getInfoStr(GameDefine::InfoHideAdvert));
        label->setColor(0, 0, 0);
    }
}

void PopupActAD::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "check") {
        ticked_ = !ticked_;
        part.gotoAndStop(ticked_ ? 1 : 0);
    } else if (part.getName() == "close") {
        close();
    }
}

void PopupActAD::close() {
    // Without a delegate a ticked box is not sent to the server either.
    if (closed_) {
        if (ticked_) {
            engine::logInfo("select = %d", advertID_);
            RecordAD_show::singleton()->send_ADShow(advertID_);
        }
        // One number carries both answers: for advert 12 it is 12 when ticked and -1 when not.
        // This comes before the removal, while the pop-up still has its parent.
        closed_->exeSelect(this, ticked_ ? advertID_ : kKeepShowing);
    }
    removeFromParent();
}
