#pragma once

#include <vector>

#include "Engine/Widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a table. Its origin is its lower left corner.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    TableViewCell();

    /// `kNoIndex` while the cell waits to be used again.
    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Fills a cell from `TableView::dequeueCell`, or a new one when that has none.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// A scrolling list that holds only the cells in view, and uses again those that leave it.
///
/// Cell 0 is the leftmost or the topmost. The table is empty until `reloadData`, and owns neither its data
/// source nor its delegate.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    using Cells = std::vector<Ref<TableViewCell>>;

    TableView(TableViewDataSource* dataSource, Size viewSize, ScrollDirection direction);

    TableViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    /// Asks anew for the count, the sizes and the cells in view. The view stays as far from cell 0 as it was,
    /// if the list is still that long; in a vertical table that changes the content offset.
    void reloadData();
    /// Has the cell filled anew, if it is in view.
    void updateCellAtIndex(int index);
    /// A cell that has left the view, autoreleased; null when there is none.
    TableViewCell* dequeueCell();

    /// Null unless the cell is in view.
    TableViewCell* cellAtIndex(int index) const;
    /// By rising index.
    const Cells& getUsedCells() const { return used_; }
    const Cells& getFreedCells() const { return freed_; }

    /// The cell under the finger, until the finger scrolls or lifts.
    TableViewCell* getTouchedCell() const { return touchedCell_; }
    void forgetTouchedCell() { touchedCell_ = nullptr; }

    /// The table hears of its own scrolling here, exchanges cells and then tells its delegate.
    void scrollViewDidScroll(ScrollView* view) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool isVertical() const { return getDirection() == ScrollDirection::Vertical; }
    int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
    /// How far a point of the container lies from the outer edge of cell 0.
    float distanceOf(Point inContainer) const;
    void measureCells();
    void exchangeCells();
    void addCell(int index);
    void recycle(Ref<TableViewCell> cell);
    void unhighlight();

    TableViewDataSource* dataSource_;
    TableViewDelegate* delegate_ = nullptr;
    std::vector<float> edges_{0};  // the distance at which each cell begins, and the last one ends
    Cells used_;
    Cells freed_;
    TableViewCell* touchedCell_ = nullptr;
};

}  // namespace engine
