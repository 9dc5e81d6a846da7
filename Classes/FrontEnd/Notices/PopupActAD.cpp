#include "FrontEnd/Notices/PopupActAD.h"

#include "DataBase/GameDefine.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Services/RecordAD_show.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/MyTableView.h"
#include "flash/TextItem.h"

PopupActAD* PopupActAD::create(Node* parent, PopupSelectDlg* closed, const std::string& picture,
                               int advertID) {
    auto* popup = engine::make<PopupActAD>(closed, picture, advertID);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupActAD::PopupActAD(PopupSelectDlg* closed, const std::string& picture, int advertID)
    : ModalPopup("iq_activity.fl"),
      closed_(closed),
      picture_(GameDefine::getWordSprite("act/" + picture)),
      advertID_(advertID) {
    flash::SymbolItem* cell = document()->findSymbol("cell");
    if (cell && picture_ && picture_->getContentSize().height > 0) {
        picture_->setAnchorPoint({0, 0});
        cell->setContentSize(picture_->getContentSize());
    }
    document()->initTable("tableview", "cell", 1, this, nullptr, engine::ScrollDirection::Vertical,
                          flash::DragType::FreeList);

    document()->playWithCount(1);
    parts::putWords(document(), "info_title", "title/events.png");
    parts::showFrame(document(), "check", 0);
    if (flash::TextItem* label = document()->findTextItem("noshow_text")) {
        label->setString(GameDefine::getInfoStr(GameDefine::InfoHideAdvert));
        label->setColor(0, 0, 0);
    }
}

void PopupActAD::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int /*index*/) {
    if (!picture_) return;
    picture_->removeFromParent();
    parts::put(cell, "cell_pos", picture_);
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
    if (closed_) {
        if (ticked_) {
            engine::logInfo("select = %d", advertID_);
            RecordAD_show::singleton()->send_ADShow(advertID_);
        }
        closed_->exeSelect(this, ticked_ ? advertID_ : kKeepShowing);
    }
    removeFromParent();
}
