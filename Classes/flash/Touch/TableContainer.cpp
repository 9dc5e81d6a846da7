// A symbol as the container and data source of a table view.
#include "flash/MyTableView.h"
#include "flash/SymbolItem.h"

namespace flash {

using engine::TableViewCell;

void SymbolItem::initTable(SymbolItem* cellTemplate, int count, CellUpdate* cellUpdate,
                           engine::TableViewDelegate* delegate, engine::ScrollDirection direction,
                           DragType dragType, int touchPriority) {
    cellTemplate_ = cellTemplate;
    updateNumberOfCellsInTableView(count);
    if (!table_ || !table_->getParent()) {
        if (!getParent()) return;
        table_ = MyTableView::create(getName(), *this, getRealSize(), cellUpdate, direction);
        wakeUpdate();  // the table is updated along with the symbol
        getParent()->addChild(table_, getZOrder());
    }
    const engine::Ref<MyTableView> table = table_.get();
    table->setCellUpdate(cellUpdate);
    table->setDragType(dragType);
    table->setTouchPriority(touchPriority);
    table->setPosition(getPosition());
    // Before the delegate is set, which is not ready to hear of scrolling while it is still building the
    // table.
    table->reloadData();
    if (delegate) table->setDelegate(delegate);
    table->announceLoading();
}

void SymbolItem::removeTableView() {
    if (MyTableView* table = std::exchange(table_, nullptr)) table->removeFromParent();
}

void SymbolItem::setTableViewDelegate(engine::TableViewDelegate* delegate) {
    if (table_) table_->setDelegate(delegate);
}

bool SymbolItem::updateCellBy(int count) {
    const int before = cellCount_;
    updateNumberOfCellsInTableView(count);
    if (cellCount_ == before) return false;
    if (table_) table_->reloadData();
    return true;
}

engine::Size SymbolItem::cellSizeForTable(engine::TableView*) {
    return cellTemplate_ ? cellTemplate_->getRealSize() : engine::Size(1, 1);
}

TableViewCell* SymbolItem::tableCellAtIndex(engine::TableView* table, int index) {
    if (!cellTemplate_) return nullptr;
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::make<TableViewCell>();
        SymbolItem* copy = cellTemplate_->copy();
        copy->setVisible(true);
        copy->setPosition(0, 0);
        cell->addChild(copy, 0, 0);
    }
    cell->setTag(index);
    if (SymbolItem* symbol = MyTableView::symbolOf(cell)) {
        symbol->setName(cellTemplate_->getName() + std::to_string(index));
        if (table == table_.get()) table_->fill(*symbol, index);
    }
    return cell;
}

}  // namespace flash
