/*
 * Runs a list of players for a subclass that supplies the data. The first `onEnter` locks the
 * opener and calls `open`; once the subclass has its list it calls `showRows`, and the table then
 * comes back through `updateCell`, which takes each row from `rowAt`. A tap travels the other way,
 * through `tableCellTouched` to `onRowButton`.
 */
#include "Screens/Common/PlayerListPopup.h"

#include <cmath>

#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "flash/FlashItem.h"

namespace {

constexpr const char* kTable = "tableview";
constexpr const char* kButton = "item_buy_btn";
constexpr int kPictureTag = 98;
constexpr engine::Color kEnabledColor{255, 255, 255};
constexpr engine::Color kDisabledColor{100, 100, 100};

// Takes the button's position as its centre, edges included: on a button 100 wide, an offset of 50
// still counts and 51 does not.
bool isOnButton(const flash::SymbolItem& button, engine::Point point) {
    const engine::Point offset = point - button.getWorldPosition();
    const engine::Size size = button.getContentSize();
    return std::abs(offset.x) <= size.width / 2 && std::abs(offset.y) <= size.height / 2;
}

}  // namespace

/// Stays with its cell, and stands in the picture queue for whichever player the cell shows.
class PlayerListPopup::RowPicture : public engine::Node, public FBPhotoBaseLoadItem {
public:
    explicit RowPicture(Node* holder) : holder_(holder) {}

    void setData(const Row& row) { row_ = row; }

    Node* getShowPos() override { return holder_; }
    long long getFBID() override { return row_.socialID; }
    int getAccountType() override { return row_.accountType; }
    int getUserID() override { return row_.userID; }

private:
    engine::WeakRef<Node> holder_;
    Row row_;
};

PlayerListPopup::PlayerListPopup(const std::string& file, LockClass* opener)
    : ModalPopup(file), opener_(opener), photos_(this, 0), busy_(PopupLoading::create(this)) {
    // Both stay hidden until `showRows` knows whether there are any rows.
    parts::setShown(document(), "cell", false);
    parts::setShown(document(), "empty", false);
}

void PlayerListPopup::onEnter() {
    ModalPopup::onEnter();
    // A menu scene that takes the pop-up as its cover makes it leave and enter again.
    if (std::exchange(isOpen_, true)) return;
    if (opener_) opener_->lock(this);
    document()->playWithCount(1);
    open();
}

void PlayerListPopup::closeUI() {
    // The opener is held by a plain pointer, so its existence is looked up before it is
    // dereferenced.
    if (isLockClassInstanceExist(opener_)) opener_->unLock(this);
    setVisible(false);
    removeFromParent();
}

void PlayerListPopup::showRows() {
    addLockTableView(document()->initTable(kTable, "cell", rowCount(), this, this,
                                           engine::ScrollDirection::Vertical, flash::DragType::FreeList));
    parts::setShown(document(), "empty", rowCount() == 0);
}

// Drops the old table so that `showRows` has to build a new one. The lock's list lets go of the
// table first, while the pointer is still good.
void PlayerListPopup::showRowsFromTop() {
    if (const flash::MyTableView* table = document()->getTable(kTable)) {
        removeLockTableView(table);
        document()->removeTable(kTable);
    }
    showRows();
}

void PlayerListPopup::updateCell(flash::MyTableView* /*table*/, flash::SymbolItem* cell, int index) {
    if (index < 0 || index >= rowCount()) return;
    const Row row = rowAt(index);
    // Frames count from 0, so a cell of 10 frames rests on frame 9.
    cell->gotoAndStop(cell->getTotalFrames() - 1);
    parts::setText(cell, "message", row.message);
    parts::setShown(cell, "sysmtem_bg", row.isFromGame);
    parts::put(cell, "icon_pos", engine::Sprite::create(row.icon));
    parts::putWords(cell, "action", row.word);
    if (flash::SymbolItem* button = cell->findSymbolItem(kButton)) {
        // A cell is reused for other players, so frame, state and colour are written in both
        // cases; otherwise a grey button would stay grey for the next row.
        button->setFrame(flash::SymbolItem::kRestFrame);
        button->setEnable(row.isEnabled);
        button->setColor(row.isEnabled ? kEnabledColor : kDisabledColor);
    }
    showPicture(*cell, row);
}

// The first fill gives the cell its `RowPicture`; later fills find it by tag and only change its
// data before queueing it again.
void PlayerListPopup::showPicture(flash::SymbolItem& cell, const Row& row) {
    auto* picture = dynamic_cast<RowPicture*>(cell.getChildByTag(kPictureTag));
    if (!picture) {
        picture = engine::make<RowPicture>(cell.findSymbolItem("photo_pos"));
        cell.addChild(picture, 0, kPictureTag);
    }
    picture->setData(row);
    photos_.setPhotoToShow(picture);
}

void PlayerListPopup::tableCellTouched(flash::MyTableView* /*table*/, engine::TableViewCell* cell, int index,
                                       engine::Point point) {
    flash::SymbolItem* symbol = flash::MyTableView::symbolOf(cell);
    if (isLock() || !symbol || index < 0 || index >= rowCount()) return;
    const flash::SymbolItem* button = symbol->findSymbolItem(kButton);
    // The row is fetched afresh, so the tap is judged by the list as it stands now, not by what
    // the cell was last given.
    if (button && isOnButton(*button, point) && rowAt(index).isEnabled) onRowButton(index);
}
