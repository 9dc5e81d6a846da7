/*
 * Shows a single picture as the one row of a scrolling table: the constructor sizes the "cell"
 * symbol to the picture before the table is built from it, and `updateCell` hangs the picture in
 * the row.
 */
#include "Screens/Common/PicturePopup.h"

#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

PicturePopup::PicturePopup(engine::Node* picture) : ModalPopup("iq_activity.fl"), picture_(picture) {
    flash::SymbolItem* cell = document()->findSymbol("cell");
    if (cell && picture_ && picture_->getContentSize().height > 0) {
        picture_->setAnchorPoint({0, 0});
        cell->setContentSize(picture_->getContentSize());
    }
    document()->initTable("tableview", "cell", 1, this, nullptr, engine::ScrollDirection::Vertical,
                          flash::DragType::FreeList);
    document()->playWithCount(1);
    parts::putWords(document(), "info_title", "title/events.png");
}

void PicturePopup::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int /*index*/) {
    if (!picture_) return;
    // The row may be filled more than once, and a node can have only one parent, so the picture
    // leaves its old holder first.
    picture_->removeFromParent();
    parts::put(cell, "cell_pos", picture_);
}
