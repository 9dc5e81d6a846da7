/*
 * Shows a long list with cells for the part in view. Reloading asks the data source for the sizes
 * and keeps their running sums in edges_; each scroll then finds the visible range there, recycles
 * the cells outside it and asks for those that are new. Cells in view sit in used_, in order of
 * index, and the others wait in freed_ until dequeueCell hands them out again. Data source and
 * delegate may call back into the table, so state is checked again after such calls.
 */
#include "Engine/Widgets/TableView.h"

#include <algorithm>

namespace engine {
namespace {

/// A cell that reaches less far into the view, by rounding, is not in it.
constexpr float kSliver = 0.01f;

}  // namespace

TableViewCell::TableViewCell() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

TableView::TableView(TableViewDataSource* dataSource, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction), dataSource_(dataSource) {
    // The table takes the scroll delegate's place for itself, to exchange cells on each move, and
    // passes the event on to delegate_.
    setScrollDelegate(this);
}

// Vertical lists count from the top, while y grows upwards from the container's lower edge.
float TableView::distanceOf(Point inContainer) const {
    return isVertical() ? getContainer()->getContentSize().height - inContainer.y : inContainer.x;
}

void TableView::reloadData() {
    // Backwards, so that each cell is dequeued for the place it had.
    while (!used_.empty())
        recycle(used_.back());

    const float oldHeight = getContainer()->getContentSize().height;
    measureCells();
    // The offset places the lower edge, so added height would push the top up. If the content
    // grows by 100, the offset drops by 100 and the same distance from the top stays in view.
    const Point shift(0, oldHeight - getContainer()->getContentSize().height);
    const Point offset =
        isDragging() ? getContentOffset() + shift : restingOffset(getContentOffset() + shift);
    if (offset != getContentOffset()) {
        // Exchanges the cells as well, through scrollViewDidScroll. With the offset unchanged that
        // call is skipped, so a glide under way goes on.
        setContentOffset(offset);
    } else {
        exchangeCells();
    }
}

void TableView::measureCells() {
    edges_ = {0};
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        // Negative sizes count as 0, since the binary searches need ascending edges. Sizes 50 and
        // 70 give 0, 50, 120: one entry more than there are cells.
        edges_.push_back(edges_.back() + std::max(isVertical() ? size.height : size.width, 0.0f));
    }
    const Size view = getViewSize();
    getContainer()->setContentSize(isVertical() ? Size(view.width, edges_.back())
                                                : Size(edges_.back(), view.height));
}

void TableView::exchangeCells() {
    const Size view = getViewSize();
    const float near = distanceOf(Point(0, view.height) - getContentOffset());
    const float far = near + (isVertical() ? view.height : view.width);
    // The first cell that ends after the near edge, and the first that begins at the far one or later.
    const auto ends = edges_.begin() + 1;
    // With four cells of 50 and a view from 60 to 160, the first end beyond 60 is that of cell 1,
    // and no cell begins at 160 or later, so last is 4 and cells 1 to 3 are shown.
    const auto first = static_cast<int>(std::upper_bound(ends, edges_.end(), near + kSliver) - ends);
    const auto last =
        static_cast<int>(std::lower_bound(edges_.begin(), edges_.end() - 1, far - kSliver) - edges_.begin());

    // Goes through a copy, because recycle erases from used_.
    for (const auto& cell : Cells(used_)) {
        if (cell->index_ < first || cell->index_ >= last) recycle(cell);
    }
    for (int index = first; index < last; ++index) {
        if (!cellAtIndex(index)) addCell(index);
    }
}

void TableView::addCell(int index) {
    TableViewCell* cell =
        dataSource_ && index < cellCount() ? dataSource_->tableCellAtIndex(this, index) : nullptr;
    // Filling a cell may have reloaded the table.
    if (!cell || index >= cellCount() || cellAtIndex(index)) return;
    cell->index_ = index;
    // In a vertical list the position is the cell's lower edge: with edges 0, 50, 120, cell 0
    // stands at 70 and cell 1 at 0.
    cell->setPosition(isVertical() ? Point(0, edges_.back() - edges_[index + 1]) : Point(edges_[index], 0));
    // Inserted before the first higher index, which keeps the order that reloadData relies on when
    // it recycles from the back.
    used_.emplace(std::ranges::find_if(used_, [index](const auto& other) { return other->index_ > index; }),
                  cell);
    getContainer()->addChild(cell);
}

// Takes its own reference, as the one in used_ goes away on the next line. A cell that is not in
// use is left alone, so recycling twice does no harm.
void TableView::recycle(Ref<TableViewCell> cell) {
    if (std::erase_if(used_, [&cell](const auto& other) { return other.get() == cell.get(); }) == 0) return;
    if (touchedCell_ == cell) touchedCell_ = nullptr;
    // The cell still has its index and its parent here, so the delegate can tell which one is
    // leaving.
    if (delegate_) delegate_->tableCellWillRecycle(this, cell);
    cell->index_ = TableViewCell::kNoIndex;
    // Without clean-up, so that what animates in the cell goes on when it comes back.
    cell->removeFromParent(false);
    freed_.push_back(std::move(cell));
}

void TableView::updateCellAtIndex(int index) {
    TableViewCell* cell = cellAtIndex(index);
    if (!cell) return;
    // A finger that came down on the cell goes on touching it in its new filling: a page refreshed while it
    // settles must not swallow a tap on it.
    const bool touched = touchedCell_ == cell;
    // Clears touchedCell_, which is why the touch was noted before. The cell lands on top of
    // freed_, so a data source that dequeues gets the same one back to fill.
    recycle(cell);
    addCell(index);
    if (touched) touchedCell_ = cellAtIndex(index);
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    TableViewCell* cell = freed_.back();
    // Popping drops the reference held by freed_; the autoreleased one keeps the cell alive while
    // the caller fills it.
    cell->retain();
    cell->autorelease();
    freed_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found =
        std::ranges::find_if(used_, [index](const auto& cell) { return cell->index_ == index; });
    return found == used_.end() ? nullptr : found->get();
}

// Exchanges first, so that the delegate finds the cells that belong to the new offset.
void TableView::scrollViewDidScroll(ScrollView*) {
    exchangeCells();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const float distance = distanceOf(getContainer()->toLocal(touch.location));
    // The last edge at or before the finger begins its cell: with edges 0, 50, 120, a distance of
    // 50 means cell 1. Before the start this gives -1 and past the end the cell count, for which
    // no cell is found.
    touchedCell_ =
        cellAtIndex(static_cast<int>(std::ranges::upper_bound(edges_, distance) - edges_.begin()) - 1);
    if (touchedCell_ && delegate_) delegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Also forgets the touched cell, so a drag does not end as a tap on it.
    if (isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(const Touch& touch) {
    const KeepAlive keep(this);
    // Held here because unhighlight clears the member, and the callbacks may recycle the cell
    // before it is reported as touched.
    const Ref<TableViewCell> cell = touchedCell_;
    ScrollView::onTouchEnded(touch);
    unhighlight();
    if (cell && delegate_ && containsWorldPoint(touch.location)) delegate_->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    unhighlight();
}

void TableView::unhighlight() {
    TableViewCell* cell = std::exchange(touchedCell_, nullptr);
    if (cell && delegate_) delegate_->tableCellUnhighlight(this, cell);
}

}  // namespace engine
