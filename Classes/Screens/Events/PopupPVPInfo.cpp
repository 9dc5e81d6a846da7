/*
 * Puts a word picture into the shared picture pop-up and hides the tick box that the events'
 * document brings along. "close" is the only part that reacts: it runs the delegate, if there is
 * one, and then removes the pop-up.
 */
#include "Screens/Events/PopupPVPInfo.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

PopupPVPInfo* PopupPVPInfo::create(Node* parent, PopupMessageDlg* closed, const std::string& picture) {
    auto* popup = engine::make<PopupPVPInfo>(closed, picture);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupPVPInfo::PopupPVPInfo(PopupMessageDlg* closed, const std::string& picture)
    : PicturePopup(GameDefine::getWordSprite(picture)), closed_(closed) {
    // The document is also that of the adverts, which can be switched off.
    parts::setShown(document(), "check", false);
    if (flash::TextItem* label = document()->findTextItem("noshow_text")) label->setShow(false);
}

void PopupPVPInfo::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    // Runs before the removal, and hands over the pop-up's address so that the delegate can tell
    // which one is closing.
    if (closed_) closed_->exeClose(this);
    removeFromParent();
}
