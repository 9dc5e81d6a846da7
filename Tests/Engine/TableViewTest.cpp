/*
 * Drives a table view through touches and reloads and checks which cells are in view, where the
 * content rests and which taps are reported. The fixture is itself the data source and the
 * delegate: the table asks it for the count and the cells, and reports touched cells back to it.
 * open() must come first in a test, since the helpers use the table it creates. Vertical offsets
 * run from view height minus content height at the top up to 0 at the end, so 12 cells start at
 * 250 - 1200 = -950.
 */
#include "Engine/Widgets/TableView.h"

#include "Engine/Nodes/ColorLayer.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using Indices = std::vector<int>;

/// A view of 200 x 250 at (100, 300), with white cells of 200 x 100.
class Tables : public support::EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    void open(int cells, ScrollDirection direction = ScrollDirection::Vertical) {
        // The count has to be in place before reloadData(), which asks the source for it.
        count = cells;
        table = show(make<TableView>(this, Size(200, 250), direction));
        table->setPosition(100, 300);
        table->setDelegate(this);
        table->reloadData();
        step();
    }

    void resize(int cells) {
        count = cells;
        table->reloadData();
    }

    Indices inView() const {
        Indices indices;
        for (const auto& cell : table->getUsedCells()) {
            // The tag says which row the source filled the cell for, the index where the table put
            // it. They differ if a reused cell is not filled again.
            EXPECT_EQ(cell->getTag(), cell->getIndex());
            indices.push_back(cell->getIndex());
        }
        return indices;
    }

    float offset() const { return table->getContentOffset().y; }

    Size cellSizeForTable(TableView*) override { return {200, 100}; }
    int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { tapped.push_back(cell->getIndex()); }
    TableViewCell* tableCellAtIndex(TableView* view, int index) override {
        TableViewCell* cell = view->dequeueCell();
        if (!cell) {
            ++made;
            cell = make<TableViewCell>();
            // The layer is added only to a new cell; a reused one still has its own.
            cell->addChild(make<ColorLayer>(ColorAlpha{}, cellSizeForTable(view)));
        }
        cell->setTag(index);
        return cell;
    }

    TableView* table = nullptr;
    int count = 0;
    int made = 0;
    Indices tapped;
};

TEST_F(Tables, StartAtTheTopAndAreClippedToTheView) {
    open(20);
    EXPECT_EQ(inView(), (Indices{0, 1, 2}));
    EXPECT_EQ(picture().inkBounds(), Rect(100, 300, 200, 250));
    resize(1);
    // A single cell hangs from the top edge at 550 rather than lying at the bottom of the view.
    EXPECT_EQ(picture().inkBounds(), Rect(100, 450, 200, 100));
}

TEST_F(Tables, AFlickGlidesOnReusingCellsAndComesToRestAtTheEnd) {
    open(12);
    drag({200, 320}, {200, 540}, 3);
    const float released = offset();
    // The finger moved 220; the bound leaves a little room for movement that is not passed on.
    EXPECT_GT(released, -950 + 200);
    step(3);
    EXPECT_GT(offset(), released);
    stepSeconds(3);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(inView(), (Indices{9, 10, 11}));
    // A view of 250 touches at most four cells of 100 at once, so more than four would mean that
    // cells are not reused.
    EXPECT_LE(made, 4);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(Tables, AFingerThatRestsBeforeLiftingLeavesTheListThere) {
    open(12);
    touchDown({200, 320});
    touchMove({200, 440});
    stepSeconds(0.5);
    touchUp({200, 440});
    stepSeconds(1);
    // The content has followed the finger by 120 and stays there, as the pause has used up any
    // speed.
    EXPECT_FLOAT_EQ(offset(), -950 + 120);
}

TEST_F(Tables, OnlyATapInsideAVisibleViewTouchesACell) {
    open(20);
    tap({200, 540});
    // A movement of 6 is small enough to count as a tap, here on cell 1, which spans 350 to 450.
    // The next tap falls below the view.
    drag({200, 420}, {200, 426}, 2);
    tap({200, 290});
    table->setVisible(false);
    tap({200, 540});
    EXPECT_EQ(tapped, (Indices{0, 1}));
}

TEST_F(Tables, ReloadingKeepsTheRowsInViewEvenFromNone) {
    open(0);
    drag({200, 320}, {200, 500});
    tap({200, 400});
    stepSeconds(2);
    EXPECT_EQ(inView(), Indices{});
    resize(10);
    EXPECT_EQ(inView(), (Indices{0, 1, 2}));
    // The top of the view is now 1000 - 250 - 250 = 500 below the first row, which puts row 5
    // first.
    table->setContentOffset({0, -250});
    resize(13);
    EXPECT_EQ(inView(), (Indices{5, 6, 7}));
    // Four rows are too short for that distance, so the list stops at its end and shows the last
    // three.
    resize(4);
    EXPECT_EQ(inView(), (Indices{1, 2, 3}));
}

TEST_F(Tables, APageTurnOutlastsATapAndCancelledTimers) {
    open(3, ScrollDirection::Horizontal);
    EXPECT_EQ(inView(), Indices{0});
    table->animateContentOffset({-200, 0}, 0.15f);
    // Cancels the table's own timers in the middle of the turn, which must carry on regardless.
    table->unscheduleAll();
    tap({200, 340});
    EXPECT_EQ(inView(), (Indices{0, 1}));
    stepSeconds(0.15);
    EXPECT_EQ(table->getContentOffset(), Point(-200, 0));
    EXPECT_EQ(inView(), Indices{1});
}

TEST_F(Tables, ACellFilledAnewUnderTheFingerStillTakesTheTap) {
    open(20);
    touchDown({200, 340});
    // Row 2 lies under the finger, at 250 to 350; row 3 is out of view, and updating it must do no
    // harm.
    table->updateCellAtIndex(2);
    table->updateCellAtIndex(3);
    touchUp({200, 340});
    EXPECT_EQ(tapped, Indices{2});
}

}  // namespace
}  // namespace engine
