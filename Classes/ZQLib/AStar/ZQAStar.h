#pragma once

#include "ZQLib/AStar/ZQANode.h"
#include "ZQLib/ZQSortList.h"

#include <unordered_map>
#include <unordered_set>

namespace zqLib {

/// A node as the search has rated it.
class ANodeUnit : public engine::Object {
public:
    float g = 0;  ///< the cost from the start
    float f = 0;  ///< with the weighted estimate of the rest and the node's extra cost
    ZQANode* node = nullptr;
};

/// Orders entries by their whole cost.
class ANodeChkSort : public ZQCompareBase<ANodeUnit*> {
public:
    bool check_Less(ANodeUnit* a, ANodeUnit* b) const override { return a->f < b->f; }
    bool check_Equal(ANodeUnit* a, ANodeUnit* b) const override { return a->f == b->f; }
};

/// Watches a search step by step.
class ZQAStarDelg {
public:
    virtual ~ZQAStarDelg() = default;

    virtual void actionWhenCheckNode(ANodeUnit* taken, const std::vector<ZQPtr<ANodeUnit>>& added) = 0;
};

/// Finds a path between two nodes, in one call or one node at a time.
///
/// The estimate counts fivefold, so the search is quick and its path is not always the shortest. It has
/// arrived at any node that stands at the end's position.
class ZQAStar : public engine::Object {
public:
    enum class State { Idle = 0, Searching = 1, Found = 2, NoPath = 3 };

    explicit ZQAStar(ZQAStarDelg* listener = nullptr) : listener_(listener) {}
    void setDelegate(ZQAStarDelg* listener) { listener_ = listener; }

    State searchPath(ZQANode* start, ZQANode* end);

    /// Prepares a search. False for a dead start.
    bool setStartToEnd(ZQANode* start, ZQANode* end);
    State checkNodeFromOpenForOnce();

    /// Every node from the start to the end; no array unless a path was found.
    ZQPtrArray<ZQANode*> getFullPath() const { return arrayOf(fullPath_); }
    /// Only the start, the nodes where the direction changes, and the end.
    ZQPtrArray<ZQANode*> getSimplePath() const { return arrayOf(simplePath_); }

    /// Forgets everything but the listener.
    void clear();

private:
    using Path = std::deque<ZQANode*>;

    static ZQPtrArray<ZQANode*> arrayOf(const Path& path);
    ANodeUnit* createANnodeUnit(ZQANode* node, const ANodeUnit* parent);
    float getHScore(ZQANode* node);
    bool pushToOpenSortLst(ANodeUnit* unit);
    ZQPtr<ANodeUnit> popFromOpenSortLst();
    std::vector<ZQPtr<ANodeUnit>> openNeighbors(const ANodeUnit& parent);
    void calCompletePath(ZQANode* reached);
    void dropWorkingData();

    ZQSortList<ZQPtr<ANodeUnit>, ANodeChkSort> open_;
    std::unordered_map<int, ANodeUnit*> openByID_;
    std::unordered_set<int> closed_;
    std::unordered_map<int, float> estimates_;
    std::unordered_map<ZQANode*, ZQANode*> cameFrom_;
    ZQANode* start_ = nullptr;
    ZQANode* end_ = nullptr;
    Path fullPath_;
    Path simplePath_;
    ZQPPtr<ZQAStarDelg> listener_;
    State state_ = State::Idle;
};

}  // namespace zqLib
