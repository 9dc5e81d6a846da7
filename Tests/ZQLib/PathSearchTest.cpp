/*
 * Checks path searches on small maps drawn as rows of letters. build() turns the rows into linked
 * Place nodes, find() runs a search between two letters, and namesOf() turns a path back into
 * letters. The fixture is also the delegate of the search and notes in steps which node was taken
 * and how many nodes that added. The last test needs no map and works on the sorted list directly.
 */
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/AStar/ZQAStar.h"

#include <map>

namespace zqLib {
namespace {

using State = ZQAStar::State;

/// A node with a letter for a name, whose steps cost the distance they cover plus any toll.
struct Place : ZQDefaultANode {
    float getOffsetScoreWithParent(ZQANode* parent) override {
        return getHScoreWithEnd(parent) + (parent == tolledFrom ? 100 : 0);
    }

    char name = 0;
    ZQANode* tolledFrom = nullptr;
};

class PathSearch : public LibraryTest, public ZQAStarDelg {
protected:
    /// Each letter is a node, joined to the letters beside, above and below it. "X" is dead.
    void build(const Texts& rows) {
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                const char name = rows[y][x];
                // Every X shares one Place, which keeps the position of the last one drawn. The
                // map never moves its elements, so the pointers stored by join() stay valid while
                // later letters are added.
                places[name].name = name;
                places[name].setANodePos(engine::Point(x, y));
                places[name].setIsDead(name == 'X');
                if (x > 0) join(rows[y][x - 1], name, 1);
                if (y > 0) join(rows[y - 1][x], name, 3);
            }
        }
    }

    void join(char from, char to, int direction) {
        // Directions come in opposite pairs: 1 leads right and 2 back left, 3 leads down and 4
        // back up.
        places[from].setNeighborNode(direction, &places[to]);
        places[to].setNeighborNode(direction + 1, &places[from]);
    }

    State find(char from, char to) { return search.searchPath(&places[from], &places[to]); }

    static std::string namesOf(const ZQPtrArray<ZQANode*>& path) {
        std::string names;
        for (ZQANode* node : path)
            names += static_cast<Place*>(node)->name;
        return names;
    }

    void actionWhenCheckNode(ANodeUnit* taken, const std::vector<ZQPtr<ANodeUnit>>& added) override {
        steps += static_cast<Place*>(taken->node)->name + std::to_string(added.size());
    }

    std::map<char, Place> places;
    ZQAStar search{this};
    std::string steps;
};

TEST_F(PathSearch, GoesRoundWallsAndKeepsOnlyTheCornersInTheSimplePath) {
    build({"aXbXz", "cXdXX", "efgXX"});
    const struct {
        char from, to;
        State state;
        const char *full, *simple;
    } cases[] = {
        {'a', 'b', State::Found, "acefgdb", "aegb"}, {'a', 'z', State::NoPath, "", ""},
        {'e', 'g', State::Found, "efg", "eg"},       {'a', 'a', State::Found, "a", "a"},
        {'X', 'a', State::NoPath, "", ""},
    };
    for (const auto& [from, to, state, full, simple] : cases) {
        EXPECT_EQ(find(from, to), state) << from << to;
        EXPECT_EQ(namesOf(search.getFullPath()), full);
        EXPECT_EQ(namesOf(search.getSimplePath()), simple);
    }
}

TEST_F(PathSearch, StepsOneNodeAtATimeAndTakesTheNewerOfEquals) {
    build({"ab", "cd"});
    ASSERT_TRUE(search.setStartToEnd(&places['a'], &places['d']));
    for (const State state : {State::Searching, State::Searching, State::Found, State::Found})
        EXPECT_EQ(search.checkNodeFromOpenForOnce(), state);
    // Node a adds b and c at equal cost. The later c is taken first and adds d. The fourth call
    // repeats Found without taking a node.
    EXPECT_EQ(steps, "a2c1d0");
}

TEST_F(PathSearch, ACheaperWayToAListedNodeReplacesTheFirst) {
    build({"abz", "cdX"});
    // The direct step to b costs 1 + 100, the way round by c and d only 3, so b is already listed
    // at 101 when d offers it for less.
    places['b'].tolledFrom = &places['a'];
    EXPECT_EQ(find('a', 'z'), State::Found);
    EXPECT_EQ(namesOf(search.getFullPath()), "acdbz");
}

TEST_F(PathSearch, TheSortedListMovesAChangedElementNoFurtherThanItMust) {
    std::vector<ANodeUnit> units(4);
    ZQSortList<ANodeUnit*, ANodeChkSort> list(SortType::Descending);
    for (float cost = 0; ANodeUnit & unit : units) {
        unit.f = ++cost;
        EXPECT_EQ(list.insert(&unit), 0);
    }
    // The costs now read 4, 3, 2, 3. The last element passes the 2 and stops behind its equal, at
    // index 2. Later the first drops to 2, passes both 3s and stops ahead of the other 2.
    list[3]->f = 3;
    EXPECT_EQ(list.updatePos(3), 2);
    list[0]->f = 2;
    EXPECT_EQ(list.updatePos(0), 2);
    EXPECT_EQ(list[4], nullptr);
    EXPECT_TRUE(takeError("idx<4> out of bounds<3>"));
}

}  // namespace
}  // namespace zqLib
