/*
 * Weighted A* over nodes that rate themselves. A search runs to its end in searchPath, or advances
 * by one node per checkNodeFromOpenForOnce call after setStartToEnd. Each step takes the open unit
 * with the lowest f, closes its node and rates the neighbours; cameFrom_ records the parents from
 * which calCompletePath rebuilds the path. open_ and openByID_ hold the same units and must change
 * together. Finishing drops the working data, while the paths and the state stay until clear.
 */
#include "ZQLib/AStar/ZQAStar.h"

namespace zqLib {
namespace {

constexpr float kEstimateWeight = 5;

}  // namespace

ZQAStar::State ZQAStar::searchPath(ZQANode* start, ZQANode* end) {
    // The result can be ignored: a dead start leaves open_ empty, so the first step answers
    // NoPath.
    setStartToEnd(start, end);
    State state = State::Searching;
    while (state == State::Searching)
        state = checkNodeFromOpenForOnce();
    return state;
}

bool ZQAStar::setStartToEnd(ZQANode* start, ZQANode* end) {
    clear();
    start_ = start;
    end_ = end;
    // Rating the start already asks for its estimate to the end, so end_ has to be set before
    // this.
    ANodeUnit* unit = createANnodeUnit(start, nullptr);
    return unit && pushToOpenSortLst(unit);
}

ZQAStar::State ZQAStar::checkNodeFromOpenForOnce() {
    // Without this, another call after Found would meet an empty open_ and change the result to
    // NoPath.
    if (state_ == State::Found || state_ == State::NoPath) return state_;
    if (open_.empty()) {
        dropWorkingData();
        return state_ = State::NoPath;
    }

    const ZQPtr<ANodeUnit> taken = popFromOpenSortLst();
    std::vector<ZQPtr<ANodeUnit>> added;
    if (taken->node->getANodePos() == end_->getANodePos()) {
        state_ = State::Found;
        // Reads start_ and cameFrom_, so it has to come before dropWorkingData.
        calCompletePath(taken->node);
        dropWorkingData();
    } else {
        state_ = State::Searching;
        added = openNeighbors(*taken);
    }
    if (const ZQPPtr<ZQAStarDelg> listener = listener_) listener->actionWhenCheckNode(taken, added);
    return state_;
}

void ZQAStar::clear() {
    dropWorkingData();
    fullPath_.clear();
    simplePath_.clear();
    state_ = State::Idle;
}

ZQPtrArray<ZQANode*> ZQAStar::arrayOf(const Path& path) {
    return path.empty() ? nullptr : ZQPtrArray<ZQANode*>::copyOf(path);
}

ANodeUnit* ZQAStar::createANnodeUnit(ZQANode* node, const ANodeUnit* parent) {
    if (node->isDead()) return nullptr;
    auto* unit = NEW<ANodeUnit>();
    unit->node = node;
    unit->g = parent ? parent->g + node->getOffsetScoreWithParent(parent->node) : 0;
    // With g 10, an estimate of 4 and an extra cost of 1, f is 10 + 4 * 5 + 1 = 31.
    unit->f = unit->g + getHScore(node) * kEstimateWeight + node->getOtherScore();
    return unit;
}

// Asks each node ID for its estimate once per search; the cached values hold for one end only.
float ZQAStar::getHScore(ZQANode* node) {
    const auto [estimate, isNew] = estimates_.try_emplace(node->getANodeID());
    if (isNew) estimate->second = node->getHScoreWithEnd(end_);
    return estimate->second;
}

bool ZQAStar::pushToOpenSortLst(ANodeUnit* unit) {
    const auto [entry, isNew] = openByID_.try_emplace(unit->node->getANodeID(), unit);
    if (isNew) {
        open_.insert(unit);
        return true;
    }

    // The node is open already. A cheaper way is copied into the listed unit, which then needs a
    // new place in the order; any other is refused.
    ANodeUnit* listed = entry->second;
    if (unit->g >= listed->g) return false;
    listed->g = unit->g;
    listed->f = unit->f;
    open_.updatePos(static_cast<int>(std::find(open_.begin(), open_.end(), listed) - open_.begin()));
    return true;
}

ZQPtr<ANodeUnit> ZQAStar::popFromOpenSortLst() {
    ZQPtr<ANodeUnit> unit = open_.pop_front();
    openByID_.erase(unit->node->getANodeID());
    closed_.insert(unit->node->getANodeID());
    return unit;
}

std::vector<ZQPtr<ANodeUnit>> ZQAStar::openNeighbors(const ANodeUnit& parent) {
    std::vector<ZQPtr<ANodeUnit>> added;
    for (ZQANode* neighbor : parent.node->getNeighborNodeLst()) {
        if (closed_.contains(neighbor->getANodeID())) continue;
        ANodeUnit* unit = createANnodeUnit(neighbor, &parent);
        if (unit && pushToOpenSortLst(unit)) {
            // Set only for an accepted unit, so a costlier way never replaces the parent of a
            // cheaper one.
            cameFrom_[neighbor] = parent.node;
            added.emplace_back(unit);
        }
    }
    return added;
}

// Walks back from the reached node and keeps a node in the simple path when the direction towards
// its parent differs from the previous one. For A, B, C in a row and D round a corner, the walk
// keeps D and C, skips B and adds the start: A, C, D.
void ZQAStar::calCompletePath(ZQANode* reached) {
    const engine::Point origin = start_->getANodePos();
    int direction = ZQANode::kNoDirection;
    fullPath_ = {reached};
    for (ZQANode* node = reached; node->getANodePos() != origin; node = fullPath_.front()) {
        const auto parent = cameFrom_.find(node);
        if (!ENGINE_ASSERT(parent != cameFrom_.end(), "not fine came from parent !!!")) return;
        fullPath_.push_front(parent->second);
        const int back = node->getToNeighborDirID(parent->second);
        if (std::exchange(direction, back) != back) simplePath_.push_front(node);
    }
    simplePath_.push_front(start_);
}

void ZQAStar::dropWorkingData() {
    open_.clear();
    openByID_.clear();
    closed_.clear();
    estimates_.clear();
    cameFrom_.clear();
    start_ = end_ = nullptr;
}

}  // namespace zqLib
