/*
 * Fills the document with one part's picture and stars, plays it once, and waits for a tap on
 * either of two buttons, which both close it the same way.
 */
#include "Screens/Treasure/PopupGetPart.h"

#include "Screens/Common/DocumentParts.h"
#include "Screens/Treasure/TreasureParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

PopupGetPart* PopupGetPart::create(Node* parent, int partID, int stars, PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupGetPart>(partID, stars, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupGetPart::PopupGetPart(int partID, int stars, PopupMessageDlg* delegate)
    : ModalPopup("iq_treasure_get.fl"), delegate_(delegate) {
    document()->playWithCount(1);
    parts::put(document()->findSymbolItem("obj"), "obj", treasure::partPicture(partID));
    treasure::showStars(document(), 1, treasure::kStarsPerPart, stars);
}

void PopupGetPart::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "yes" && part.getName() != "no") return;
    // The delegate is told first, while the pop-up is still attached to its parent.
    if (delegate_) delegate_->exeClose(this);
    removeFromParent();
}
