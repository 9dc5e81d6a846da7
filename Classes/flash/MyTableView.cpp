/*
 * Turns touches on a scrolling table into taps, long presses and page flips, and tells the
 * delegate when movement has ended. Cell counts, sizes and reloads come from the container symbol,
 * while `CellUpdate` fills the cells. The start of a touch resets the tap and speed state, moves
 * refresh it, and the end reports a tap before a pager settles on a page. Scrolling marks the
 * table as settling; a quiet spell in `update`, or the timer of a page flip, ends that through
 * `stopDrag`.
 */
#include "flash/MyTableView.h"

#include <algorithm>
#include <cmath>

#include "flash/FlashMethod.h"

namespace flash {

using engine::Point;
using engine::TableViewCell;
using engine::Touch;

namespace {

constexpr std::uint32_t kLongestTapMilliseconds = 149;
constexpr float kTapSlack = 10;
constexpr double kHorizontalFlipSpeed = 500;
constexpr double kVerticalFlipSpeed = 5000;
// Slightly longer than `kFlipSeconds`, so that rest is reported after the flip's 0.15 seconds have
// run.
constexpr float kFlipOverSeconds = 0.16F;
constexpr float kSettleSeconds = 0.5F;
constexpr float kAlignSpeed = 1000;
constexpr float kPagerUpdateSeconds = 0.1F;

}  // namespace

MyTableView* MyTableView::create(const std::string& name, SymbolItem& container, engine::Size viewSize,
                                 CellUpdate* cellUpdate, engine::ScrollDirection direction) {
    return engine::make<MyTableView>(name, container, viewSize, cellUpdate, direction);
}

MyTableView::MyTableView(std::string name, SymbolItem& container, engine::Size viewSize,
                         CellUpdate* cellUpdate, engine::ScrollDirection direction)
    : TableView(&container, viewSize, direction),
      name_(std::move(name)),
      host_(&container),
      cellUpdate_(cellUpdate) {
    setUserData(&container);
}

MyTableView::~MyTableView() = default;

SymbolItem* MyTableView::symbolOf(const TableViewCell* cell) {
    return dynamic_cast<SymbolItem*>(cell->getChildByTag(0));
}

SymbolItem* MyTableView::getCell(const std::string& name) const {
    for (const TableViewCell* cell : getUsedCells()) {
        if (SymbolItem* symbol = symbolOf(cell); symbol && symbol->getName() == name) return symbol;
    }
    return nullptr;
}

int MyTableView::getCellCount() const {
    return host_->numberOfCellsInTableView(nullptr);
}

engine::Size MyTableView::getCellSize() const {
    return host_->cellSizeForTable(nullptr);
}

void MyTableView::fill(SymbolItem& symbol, int index) {
    const bool exists = index < getCellCount();
    symbol.setShow(exists);
    if (exists && cellUpdate_) cellUpdate_->updateCell(this, &symbol, index);
}

void MyTableView::updateUse(int index) {
    if (!cellUpdate_) return;
    // Walks a copy, because `updateCell` may scroll or reload the table and change the list under
    // the loop.
    for (const TableViewCell* cell : Cells(getUsedCells())) {
        SymbolItem* symbol = symbolOf(cell);
        // Filling one cell may have sent another out of view.
        if (!symbol || cell->getIndex() == TableViewCell::kNoIndex) continue;
        if (index == kAllCells || cell->getIndex() == index) fill(*symbol, cell->getIndex());
    }
}

std::vector<int> MyTableView::getUseCellIndex() const {
    std::vector<int> indices;
    for (const TableViewCell* cell : getUsedCells())
        indices.push_back(cell->getIndex());
    return indices;
}

void MyTableView::addCell(int cells) {
    host_->addCell(cells);
}

void MyTableView::removeCell(int cells) {
    host_->removeCell(cells);
}

void MyTableView::updateCellBy(int count) {
    if (!host_->updateCellBy(count)) updateUse();
}

void MyTableView::addCellCount(int cells) {
    host_->addNumberOfCellsInTableView(cells);
}

void MyTableView::subCellCount(int cells) {
    host_->subNumberOfCellsInTableView(cells);
}

void MyTableView::updateCellCount(int count) {
    host_->updateNumberOfCellsInTableView(count);
}

Point MyTableView::getViewScale() const {
    // Four cells 160 wide in a view 320 wide give 320 / 640 = 0.5. Content that fits, or an empty
    // table, gives 1, which also avoids a division by zero.
    const auto share = [count = static_cast<float>(getCellCount())](float view, float cell) {
        return view >= cell * count || cell * count <= 0 ? 1 : view / (cell * count);
    };
    return {share(getPageWidth(), getCellSize().width), share(getPageHeight(), getCellSize().height)};
}

Point MyTableView::alongAxis(float offset) const {
    return isHorizontal() ? Point(offset, 0) : Point(0, offset);
}

void MyTableView::scrollToPage(int page) {
    unscheduleAll();
    // The lower bound is applied last, so an empty table gets page 0 and not -1. With five pages,
    // `nextPage` on page 4 asks for 5 and stays on 4.
    page_ = std::max(std::min(page, getPageCount() - 1), 0);
    const float extent = isHorizontal() ? getPageWidth() : getPageHeight();
    animateContentOffset(alongAxis(-extent * static_cast<float>(page_)), kFlipSeconds);
    scheduleOnce("stopDrag", kFlipOverSeconds, [this](float) { stopDrag(); });
}

void MyTableView::stopDrag() {
    // Cleared first, and the delegate is called directly: this table's own `scrollViewDidScroll`
    // would mark it as settling again.
    settling_ = false;
    if (getDelegate()) getDelegate()->scrollViewDidScroll(this);
}

void MyTableView::adjustView() {
    unscheduleAll();
    schedule("update", kPagerUpdateSeconds, [this](float dt) { update(dt); });

    const auto extent = static_cast<int>(isHorizontal() ? getPageWidth() : getPageHeight());
    if (extent <= 0) return;
    const float offset = isHorizontal() ? getContentOffset().x : getContentOffset().y;
    // The remainder keeps the offset's sign. Take a horizontal pager of four pages, 300 wide, at
    // offset -460 from page 1: `past` is -160, beyond -150, so the page becomes 460 / 300 + 1 = 2.
    // The target is -600, and the 140 points left take 0.14 seconds.
    const int past = static_cast<int>(offset) % extent;
    // A vertical table counts its pages from the top, against its offset.
    const int lastPage = std::max(getPageCount() - 1, 0);
    const bool goesOn = past < -extent / 2 && (isHorizontal() ? page_ < lastPage : page_ > 0);
    const int pages = std::clamp(-static_cast<int>(offset) / extent + (goesOn ? 1 : 0), 0, lastPage);
    page_ = isHorizontal() ? pages : lastPage - pages;

    const auto target = static_cast<float>(-pages * extent);
    animateContentOffset(alongAxis(target), std::abs(target - offset) / kAlignSpeed);
}

bool MyTableView::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !FlashMethod::isTrueVisible(this)) return false;
    began_ = lastMove_ = {touch.location, FlashMethod::getMillisecond()};
    dragged_ = false;
    keepsTap_ = true;
    heldSeconds_ = 0;
    swipeSpeed_ = 0;
    speedFrom_ = touch.location.x;
    return TableView::onTouchBegan(touch);
}

void MyTableView::onTouchMoved(const Touch& touch) {
    if (!enabled_ || !canDrag_ || !FlashMethod::isTrueVisible(this)) return;
    dragged_ = true;
    const std::uint32_t now = FlashMethod::getMillisecond();
    // A mouse reports several moves within a millisecond; they count together with the next.
    if (now != lastMove_.milliseconds) {
        // Twelve points to the right in 16 milliseconds make 750 points a second. The test above
        // also keeps the divisor from being zero.
        swipeSpeed_ = (touch.location.x - speedFrom_) * 1000.0 / (now - lastMove_.milliseconds);
        speedFrom_ = touch.location.x;
    }
    lastMove_ = {touch.location, now};
    TableView::onTouchMoved(touch);
}

bool MyTableView::isTap() const {
    const Point travel = lastMove_.place - began_.place;
    // The difference is unsigned, so it stays right when the counter wraps. Travel is judged on
    // each axis, up to the last recorded move: (9, 9) is still a tap, (10, 0) is not.
    return FlashMethod::getMillisecond() - began_.milliseconds <= kLongestTapMilliseconds &&
           std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack;
}

void MyTableView::onTouchEnded(const Touch& touch) {
    if (!enabled_ || !keepsTap_ || !FlashMethod::isTrueVisible(this)) {
        onTouchCancelled(touch);
        return;
    }
    const engine::Ref<MyTableView> keep(this);
    reportTap(touch);
    ScrollView::onTouchEnded(touch);
    // Even a tap's small jitter sets `dragged_`, so it is taken back here. `isRunning` is asked
    // because a callback may have taken the table off the scene.
    if (isTap())
        dragged_ = false;
    else if (dragType_ == DragType::Pager && canDrag_ && isRunning())
        settleOnPage();
}

void MyTableView::reportTap(const Touch& touch) {
    const engine::Ref<TableViewCell> cell = getTouchedCell();
    // Forgotten before the callbacks, so that `update` no longer reports a long press for this
    // touch.
    forgetTouchedCell();
    if (!cell || isTouchMoved() || !containsWorldPoint(touch.location)) return;

    // Read ahead of the callbacks, since they may reload the table and change the cell's index.
    // The delegate is fetched anew for each call because it too may be replaced.
    const int index = cell->getIndex();
    if (getDelegate()) getDelegate()->tableCellUnhighlight(this, cell);
    if (getDelegate()) getDelegate()->tableCellTouched(this, cell);
    if (ownDelegate()) ownDelegate()->tableCellTouched(this, cell, index, touch.location);
}

void MyTableView::settleOnPage() {
    const double flipSpeed = isHorizontal() ? kHorizontalFlipSpeed : kVerticalFlipSpeed;
    // Pulling the content rightward brings back the page before: on a horizontal pager, 600 points
    // a second flips back and -600 flips on.
    if (swipeSpeed_ > flipSpeed)
        prePage();
    else if (swipeSpeed_ < -flipSpeed)
        nextPage();
    else
        adjustView();
}

void MyTableView::scrollViewDidScroll(engine::ScrollView* view) {
    const engine::Ref<MyTableView> keep(this);
    TableView::scrollViewDidScroll(view);
    // Restarts the wait of `kSettleSeconds` in `update`, and with it the time reported for a held
    // cell.
    heldSeconds_ = 0;
    settling_ = true;
}

void MyTableView::update(float dt) {
    const engine::Ref<MyTableView> keep(this);
    if (std::exchange(loadingIsDue_, false) && ownDelegate()) ownDelegate()->loadingOk(this);
    heldSeconds_ += dt;
    if (settling_ && heldSeconds_ > kSettleSeconds) stopDrag();

    // Looked up only now, because the callbacks above may have changed the touched cell. Once the
    // delegate answers false, `onTouchEnded` cancels the touch instead of reporting a tap.
    TableViewCell* cell = getTouchedCell();
    if (cell && keepsTap_ && ownDelegate())
        keepsTap_ =
            ownDelegate()->tableCellTouchLong(this, cell, cell->getIndex(), began_.place, heldSeconds_);
}

}  // namespace flash
