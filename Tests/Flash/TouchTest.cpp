/*
 * Sends touches to documents and tables and checks which callbacks arrive, and in what order.
 * Screen is listener, table delegate and cell filler in one, and writes down what it hears as
 * short texts; heard() hands these over and clears them. Touches opens a document that reports to
 * the screen, and Tables adds a list or pager to it. Several tests remove the document or the
 * table from inside a callback, since that must not upset the touch still being handled.
 */
#include "Tests/Flash/FlashTest.h"
#include "flash/MyTableView.h"
#include "flash/TextItem.h"

namespace flash {
namespace {

struct Screen : engine::Object, SymbolActionListener, MyTableViewDelegate, CellUpdate {
    std::vector<std::string> events;
    std::function<void()> onEnd;
    // The answer to the question whether a touch is wanted; false makes the document drop it.
    bool claims = true;
    // The seconds passed by the latest long-press report, and 0 until one comes.
    float held = 0;
    // A touch on a cell is declined once it has lasted this many seconds; the default is longer
    // than the tests hold one.
    float longestCellTouch = 100;
    int loadingReports = 0;

    bool touchedBegin(engine::Node*, const engine::Touch&) override { return claims; }
    void touchedBegin(MySpriteBatchNode* part) override { events.push_back("begin " + part->getName()); }
    void touchedMove(MySpriteBatchNode* part, Point) override { events.push_back("move " + part->getName()); }
    void touchedEnd(TextItem* part, Point) override { events.push_back("end text " + part->getName()); }
    void touchedEnd(MySpriteBatchNode* part, Point) override {
        events.push_back("end " + part->getName());
        if (onEnd) onEnd();
    }
    void touchedBegin(MySpriteBatchNode* part, Point, int finger) override {
        if (finger != 0) events.push_back("second finger " + part->getName());
    }
    void onLongPress(MySpriteBatchNode*, Point, float seconds) override { held = seconds; }

    void updateCell(MyTableView*, SymbolItem* cell, int index) override {
        // The address of the row's entry marks the cell, so a test can tell which row it was
        // filled for. An index of 20 or more makes at() throw.
        cell->setUserData(&rows.at(index));
    }
    void loadingOk(MyTableView*) override { ++loadingReports; }
    void tableCellTouched(MyTableView*, engine::TableViewCell*, int index, Point) override {
        events.push_back("cell " + std::to_string(index));
    }
    bool tableCellTouchLong(MyTableView*, engine::TableViewCell*, int, Point, float seconds) override {
        return seconds < longestCellTouch;
    }

    std::array<int, 20> rows{};
};

struct Touches : FlashTest {
    void listenTo(const List& library, const List& elements) {
        doc = open(library, still(elements));
        doc->setSymbolActionListener(screen);
    }
    // Taking the events empties the list, so a check covers what has happened since the one
    // before.
    std::vector<std::string> heard() { return std::exchange(screen->events, {}); }

    const Ref<Screen> screen = engine::make<Screen>();
    FlashItem* doc = nullptr;
};

TEST_F(Touches, AButtonActsWhenReleasedOverIt) {
    // Both buttons lie at the same place. The later one, "ok", is in front and takes the touch.
    listenTo({button()}, {instance(0, {"under"}), instance(0, {"ok"})});
    SymbolItem* ok = doc->findSymbol("ok");
    EXPECT_EQ(picture().inkBounds().size, engine::Size()) << "the hit area is not drawn";
    touchDown({50, 50});
    EXPECT_EQ(ok->getCurrentFrame(), 2);
    touchUp({50, 50});
    EXPECT_EQ(ok->getCurrentFrame(), 0);
    EXPECT_THAT(heard(), ElementsAre("begin ok", "end ok"));

    // The finger lifts away from the button, so the end is reported for the document, "test.fl",
    // in place of "ok".
    drag({{50, 50}, {300, 50}});
    EXPECT_EQ(ok->getCurrentFrame(), 0);
    EXPECT_THAT(heard(), ElementsAre("begin ok", "move ok", "end test.fl"));

    // A hidden button lets the touch through to the one beneath it.
    ok->setShow(false);
    tap({50, 50});
    EXPECT_THAT(heard(), ElementsAre("begin under", "end under"));
    doc->setEnable(false);
    tap({50, 50});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touches, ATouchThatTheListenerDeclinesLeavesNothingPressed) {
    listenTo({button()}, {instance(0, {"ok"})});
    screen->claims = false;
    tap({50, 50});
    EXPECT_THAT(heard(), ElementsAre("begin ok"));
    EXPECT_EQ(doc->findSymbol("ok")->getCurrentFrame(), 0);
    EXPECT_EQ(screen->held, 0);
}

TEST_F(Touches, AReleaseAnimationDelaysTheReportAndRefusesTaps) {
    listenTo({square(12), button({instance(0)})}, {instance(1, {"ok"})});
    tap({50, 50});
    // The second tap falls into the release animation. The button does not begin again, and the
    // document reports the end.
    tap({50, 50});
    stepSeconds(0.3);
    EXPECT_THAT(heard(), ElementsAre("begin ok", "end test.fl"));
    stepSeconds(0.3);
    EXPECT_THAT(heard(), ElementsAre("end ok"));

    tap({50, 50});
    // The listener leaves while the report is still due. The report is dropped, but the button
    // must become ready for the next tap all the same.
    doc->setSymbolActionListener(nullptr);
    stepSeconds(1);
    EXPECT_THAT(heard(), ElementsAre("begin ok"));
    EXPECT_TRUE(doc->findSymbol("ok")->isReady());

    doc->setSymbolActionListener(screen);
    screen->onEnd = [this] { doc->removeFromParent(); };
    tap({50, 50});
    stepSeconds(1);
    EXPECT_THAT(heard(), ElementsAre("begin ok", "end ok"));
    // The fixture's own reference is the one left, so the removed document no longer holds the
    // screen.
    EXPECT_EQ(screen->referenceCount(), 1);
}

TEST_F(Touches, NestedNamedPartsAreReportedOutermostFirst) {
    listenTo({square(), clip(still({instance(0, {"inner"})}))},
             {instance(1, {"outer"}), textField("t", {300, 300})});
    // Begin and end go to both named parts, outer before inner, while the move goes to the inner
    // one alone.
    drag({{50, 50}, {60, 50}});
    EXPECT_THAT(heard(), ElementsAre("begin outer", "begin inner", "move inner", "end outer", "end inner",
                                     "end test.fl"));

    // Another finger reaches just the callback that takes a finger number; no plain begin or end
    // follows.
    touchDown({50, 50}, 1);
    touchUp({50, 50}, 1);
    EXPECT_THAT(heard(), ElementsAre("second finger outer", "second finger inner"));

    tap({260, 310});
    EXPECT_THAT(heard(), ElementsAre("end text t", "end test.fl"));

    // The first end, for "outer", removes the document, so neither "inner" nor the document
    // reports one.
    screen->onEnd = [this] { doc->removeFromParent(); };
    tap({50, 50});
    EXPECT_THAT(heard(), ElementsAre("begin outer", "begin inner", "end outer"));
}

TEST_F(Touches, ALongPressCountsFromTheTouchUntilItsEnd) {
    listenTo({square()}, {instance(0, {"s"})});
    for (const double seconds : {1.0, 0.5}) {
        touchDown({50, 50});
        stepSeconds(seconds);
        touchUp({50, 50});
        // The second after the release must not be counted in.
        stepSeconds(1);
        EXPECT_NEAR(screen->held, seconds, 0.04);
    }
}

struct Tables : Touches {
    /// A view at (100, 100) of cells that are 300 by 100, each with a button on its left.
    MyTableView* openTable(int count, engine::ScrollDirection direction, DragType dragType,
                           engine::Size view) {
        // Library entry 0 is the button, 1 the cell with that button inside as "buy", and 2 the
        // empty clip that the table takes over. The pattern cell lies at (0, 800), away from the
        // view.
        listenTo({button(), clip(still({instance(0, {"buy"})})), clip(timeline(0, {}))},
                 {instance(1, {"row", {0, 800}, {300, 100}}), instance(2, {"list", {100, 100}, view})});
        return doc->initTable("list", "row", count, screen, screen, direction, dragType);
    }
    MyTableView* openList(int count) {
        return openTable(count, engine::ScrollDirection::Vertical, DragType::FreeList, {300, 300});
    }
    MyTableView* openPager(int count, engine::Size view = {300, 100}) {
        return openTable(count, engine::ScrollDirection::Horizontal, DragType::Pager, view);
    }
};

TEST_F(Tables, AListFillsTheCellsInViewAndKeepsThemWhenItGrows) {
    MyTableView* table = openList(10);
    EXPECT_EQ(doc->getTable(), table);
    EXPECT_EQ(table->getCell("row2")->getUserData(), &screen->rows[2]);
    EXPECT_EQ(table->getCell("row3"), nullptr);
    // The view shows 300 of the content's 1000, hence 0.3.
    EXPECT_FLOAT_EQ(table->getViewScale().y, 0.3F);
    step(3);
    EXPECT_EQ(screen->loadingReports, 1);

    // With 200 points of content below the view, rows 5 to 7 of 10 are in sight. Three more rows
    // at the end put 500 below them, so the offset has to change for the same rows to stay.
    table->setContentOffset({0, -200});
    table->addCell(3);
    EXPECT_THAT(table->getUseCellIndex(), ElementsAre(5, 6, 7));
    EXPECT_EQ(table->getCell("row7")->getUserData(), &screen->rows[7]);
    // Removing more rows than there are leaves 0.
    table->removeCell(20);
    EXPECT_EQ(table->getCellCount(), 0);

    doc->removeTable("list");
    EXPECT_EQ(doc->getTable("list"), nullptr);
}

TEST_F(Tables, TapsReachCellsAndTheirButtonsButDragsAndLongTouchesDoNot) {
    MyTableView* table = openList(10);
    // The view covers 100 to 400 in both directions with row 0 on top, so y = 250 is row 1, and x
    // = 350 is to the right of its button.
    tap({350, 250});
    EXPECT_THAT(heard(), ElementsAre("cell 1"));
    // A move of 3 by 2 still counts as a tap. The parts hear the touch as it happens, and after
    // the cell's report they hear a begin and an end again.
    drag({{150, 350}, {153, 352}});
    EXPECT_THAT(heard(), ElementsAre("begin row0", "begin buy", "move buy", "cell 0", "begin row0",
                                     "begin buy", "end row0", "end buy"));

    screen->longestCellTouch = 0.5F;
    touchDown({350, 250});
    stepSeconds(1);
    touchUp({350, 250});
    EXPECT_THAT(heard(), IsEmpty());

    drag({150, 150}, {150, 350}, 30);
    EXPECT_THAT(heard(),
                testing::Not(testing::Contains(testing::AnyOf("end buy", testing::StartsWith("cell")))));
    EXPECT_GT(table->getUseCellIndex().front(), 0);

    // The list has to come to rest first, or its own motion would change the offset.
    stepSeconds(3);
    const Point offset = table->getContentOffset();
    doc->setEnable(false);
    drag({150, 150}, {150, 350});
    EXPECT_EQ(table->getContentOffset(), offset);
}

TEST_F(Tables, TheUpdateThatReportsTheLoadingAlsoTimesTheTouch) {
    openList(10);
    screen->longestCellTouch = 0;
    // The limit is 0 seconds, so the first time the table asks, the touch is declined.
    touchDown({350, 250});  // and one frame
    touchUp({350, 250});
    EXPECT_EQ(screen->loadingReports, 1);
    EXPECT_THAT(heard(), IsEmpty()) << "the long touch was declined in that update";
}

TEST_F(Tables, AListMayBeRemovedFromItsOwnCallback) {
    openList(3);
    screen->onEnd = [this] { doc->removeTable("list"); };
    tap({150, 350});
    step();
    EXPECT_EQ(doc->getTable("list"), nullptr);
}

TEST_F(Tables, APagerFlipsOnASwipeAndOtherwiseSettlesOnTheNearestPage) {
    MyTableView* pager = openPager(4);
    const struct {
        float travel;
        int frames, page;
    } cases[] = {{-60, 3, 1}, {-100, 60, 1}, {-170, 60, 2}, {60, 3, 1}, {170, 60, 0}, {60, 3, 0}};
    for (const auto& [travel, frames, page] : cases) {
        // Starting near the edge that the drag leaves keeps the finger in the view: 390 - 170 is
        // 220 and 210 + 170 is 380, between 100 and 400.
        const float from = travel < 0 ? 390 : 210;
        drag({from, 150}, {from + travel, 150}, frames);
        stepSeconds(1);
        EXPECT_EQ(pager->getPage(), page) << travel << " in " << frames;
        EXPECT_TRUE(isAt(pager->getContentOffset(), {-300.0F * static_cast<float>(page), 0}));
    }

    pager->setCanDrag(false);
    drag({390, 150}, {200, 150}, 3);
    EXPECT_EQ(pager->getPage(), 0);
    // Five calls on four pages stop at page 3. They work although dragging is switched off.
    for (int i = 0; i < 5; ++i)
        pager->nextPage();
    step();
    EXPECT_EQ(pager->getPage(), 3);
    EXPECT_TRUE(pager->isDragAction());
    stepSeconds(0.2);
    EXPECT_FALSE(pager->isDragAction());
}

TEST_F(Tables, AnEmptyPagerWithoutSizeStaysOnPageZero) {
    // The view scale compares the view with its content, and here both are without size; it must
    // still come out as 1.
    MyTableView* pager = openPager(0, {});
    pager->nextPage();
    pager->adjustView();
    stepSeconds(1);
    EXPECT_EQ(pager->getPage(), 0);
    EXPECT_TRUE(isAt(pager->getViewScale(), {1, 1}));
}

}  // namespace
}  // namespace flash
