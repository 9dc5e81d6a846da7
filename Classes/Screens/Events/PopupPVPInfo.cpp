#include "Screens/Events/PopupPVPInfo.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/MyTableView.h"
#include "flash/TextItem.h"

PopupPVPInfo* PopupPVPInfo::create(Node* parent, PopupMessageDlg* closed, const std::string& picture) {
    auto* popup = engine::make<PopupPVPInfo>(closed, picture);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupPVPInfo::PopupPVPInfo(PopupMessageDlg* closed, const std::string& picture)
    : ModalPopup("iq_activity.fl"), closed_(closed), picture_(GameDefine::getWordSprite(picture)) {
    if (flash::SymbolItem* cell = document()->findSymbol("cell"); cell && picture_) {
        picture_->setAnchorPoint({0, 0});
        cell->setContentSize(picture_->getContentSize());
    }
    document()->initTable("tableview", "cell", 1, this, nullptr, engine::ScrollDirection::Vertical,
                          flash::DragType::FreeList);
    document()->playWithCount(1);
    parts::putWords(document(), "info_title", "title/events.png");

    // The document is also that of the adverts, which can be switched off.
    parts::setShown(document(), "check", false);
    if (flash::TextItem* label = document()->findTextItem("noshow_text")) label->setShow(false);
}

void PopupPVPInfo::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int /*index*/) {
    if (!picture_) return;
    picture_->removeFromParent();
    parts::put(cell, "cell_pos", picture_);
}

void PopupPVPInfo::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    if (closed_) closed_->exeClose(this);
    removeFromParent();
}
