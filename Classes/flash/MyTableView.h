#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Widgets/TableView.h"
#include "flash/SymbolItem.h"

namespace flash {

/// Hears of what happens in a table view. The table does not hold its delegate.
class MyTableViewDelegate : public engine::TableViewDelegate {
public:
    using TableViewDelegate::tableCellTouched;

    /// In the table's first update.
    virtual void loadingOk(MyTableView*) {}
    /// In every update while a finger rests on a cell. False ends the reports, and the touch is then no tap.
    virtual bool tableCellTouchLong(MyTableView*, engine::TableViewCell*, int /*index*/, engine::Point,
                                    float /*secondsHeld*/) {
        return true;
    }
    /// A finger has left a cell without scrolling. `MyTableView::symbolOf` gives the cell's symbol.
    virtual void tableCellTouched(MyTableView* table, engine::TableViewCell* cell, int index,
                                  engine::Point point) = 0;
};

/// A scrolling list or a pager whose cells are copies of a document's symbol; `FlashItem::initTable` makes
/// one.
///
/// A pager has one cell a page, and comes to rest on a whole page. The delegate's `scrollViewDidScroll` comes
/// with every movement, and once more when the table has settled.
class MyTableView : public engine::TableView {
public:
    using DragType = flash::DragType;

    static constexpr int kAllCells = -1;
    static constexpr float kFlipSeconds = 0.15F;

    static MyTableView* create(const std::string& name, SymbolItem& container, engine::Size viewSize,
                               CellUpdate* cellUpdate, engine::ScrollDirection direction);
    MyTableView(std::string name, SymbolItem& container, engine::Size viewSize, CellUpdate* cellUpdate,
                engine::ScrollDirection direction);
    ~MyTableView() override;

    /// That of the container symbol.
    const std::string& getName() const { return name_; }
    SymbolItem* getParentSI() const { return host_; }

    // Cells.
    static SymbolItem* symbolOf(const engine::TableViewCell* cell);
    /// By the template's name and the index, such as "cell3". Null unless that cell is in view.
    SymbolItem* getCell(const std::string& name) const;
    int getCellCount() const;
    engine::Size getCellSize() const;
    CellUpdate* getCellUpdate() const { return cellUpdate_; }
    void setCellUpdate(CellUpdate* cellUpdate) { cellUpdate_ = cellUpdate; }
    /// Fills the cells in view anew, or just that one.
    void updateUse(int index = kAllCells);
    /// Shows and fills a cell's symbol, or hides it when the table has no such cell.
    void fill(SymbolItem& symbol, int index);
    std::vector<int> getUseCellIndex() const;
    const Cells& getUseArray() const { return getUsedCells(); }
    const Cells& getCells() const { return getUsedCells(); }
    const Cells& getFreeArray() const { return getFreedCells(); }

    /// These three reload the table, and keep the cells in view where they are.
    void addCell(int cells);
    void removeCell(int cells);
    void updateCellBy(int count);
    /// These three change the count and nothing else.
    void addCellCount(int cells);
    void subCellCount(int cells);
    void updateCellCount(int count);

    // Pages.
    int getPage() const { return page_; }
    /// Changes the page's number without scrolling.
    void setPage(int page) { page_ = page; }
    void resetPage() { page_ = 0; }
    int getPageCount() const { return getCellCount(); }
    float getPageWidth() const { return getViewSize().width; }
    float getPageHeight() const { return getViewSize().height; }
    /// The page's number changes at once, the view follows within `kFlipSeconds`, and then `stopDrag` runs.
    void scrollToPage(int page);
    void nextPage() { scrollToPage(page_ + 1); }
    void prePage() { scrollToPage(page_ - 1); }
    /// Scrolls to the nearest whole page.
    void adjustView();
    /// Reports that the table has settled.
    void stopDrag();
    /// The share of the content that is in view, along each axis; for scroll bars.
    engine::Point getViewScale() const;

    // Touches.
    DragType getDragType() const { return dragType_; }
    void setDragType(DragType type) { dragType_ = type; }
    void setCanDrag(bool canDrag) { canDrag_ = canDrag; }
    /// Whether a finger is down; for a table that cannot be dragged, whether it has yet to settle.
    bool isDragAction() const { return canDrag_ ? isDragging() : settling_; }
    /// Whether the latest touch was a drag, which keeps it from the buttons in the cells.
    bool wasDragged() const { return dragged_; }
    /// Follows the document's `setEnable`.
    bool isEnabled() const { return enabled_; }
    void setEnable(bool enabled) { enabled_ = enabled; }
    /// Has `loadingOk` reported in the next update.
    void announceLoading() { loadingIsDue_ = true; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void update(float dt) override;

private:
    /// Where the finger was, and when.
    struct Sighting {
        engine::Point place;
        std::uint32_t milliseconds = 0;
    };

    MyTableViewDelegate* ownDelegate() const { return dynamic_cast<MyTableViewDelegate*>(getDelegate()); }
    bool isHorizontal() const { return getDirection() == engine::ScrollDirection::Horizontal; }
    engine::Point alongAxis(float offset) const;
    bool isTap() const;
    void reportTap(const engine::Touch& touch);
    void settleOnPage();

    std::string name_;
    engine::Ref<SymbolItem> host_;
    CellUpdate* cellUpdate_;
    DragType dragType_ = DragType::FreeList;
    int page_ = 0;

    Sighting began_, lastMove_;
    double swipeSpeed_ = 0;  // sideways, whichever way the table scrolls
    float speedFrom_ = 0;    // the x at which that speed was last measured
    float heldSeconds_ = 0;  // since the last scroll, or since the touch began
    bool enabled_ = true;
    bool canDrag_ = true;
    bool dragged_ = false;
    bool keepsTap_ = true;
    bool settling_ = false;
    bool loadingIsDue_ = false;
};

}  // namespace flash
