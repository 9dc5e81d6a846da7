#pragma once

#include "Engine/Base/Geometry.h"
#include "ZQLib/ZQPtrArray.h"

#include <vector>

namespace zqLib {

/// A node of the graph that `ZQAStar` searches. The graph's builder keeps the nodes alive.
class ZQANode {
public:
    static constexpr int kNoDirection = -1;

    virtual ~ZQANode() = default;

    virtual engine::Point getANodePos() = 0;
    virtual ZQPtrArray<ZQANode*> getNeighborNodeLst() = 0;
    /// A dead node cannot be entered.
    virtual bool isDead() = 0;
    /// Unique in the graph.
    virtual int getANodeID() = 0;
    /// The direction in which this node knows the neighbour, or `kNoDirection`.
    virtual int getToNeighborDirID(ZQANode* neighbor) = 0;
    /// The cost of the step from the parent to here.
    virtual float getOffsetScoreWithParent(ZQANode* parent) = 0;
    /// The estimated cost from here to the end.
    virtual float getHScoreWithEnd(ZQANode* end) = 0;
    /// An extra cost of entering the node.
    virtual float getOtherScore() { return 0; }
};

/// A node with a position, whose steps all cost 1. Its neighbours stay in the order they were set.
class ZQDefaultANode : public engine::Object, public ZQANode {
public:
    /// The graph's builder numbers the directions as it likes.
    using Dir = int;

    void setANodePos(engine::Point position) { position_ = position; }
    void setIsDead(bool dead) { dead_ = dead; }
    /// A node that is a neighbour already gets the new direction.
    void setNeighborNode(Dir direction, ZQANode* node);
    ZQANode* getNeighborNode(Dir direction) const;

    engine::Point getANodePos() override { return position_; }
    ZQPtrArray<ZQANode*> getNeighborNodeLst() override;
    bool isDead() override { return dead_; }
    int getANodeID() override { return static_cast<int>(objectId()); }
    int getToNeighborDirID(ZQANode* neighbor) override;
    float getOffsetScoreWithParent(ZQANode* /*parent*/) override { return 1; }
    float getHScoreWithEnd(ZQANode* end) override { return position_.distanceTo(end->getANodePos()); }

private:
    struct Neighbor {
        ZQANode* node;
        Dir direction;
    };

    engine::Point position_;
    std::vector<Neighbor> neighbors_;
    bool dead_ = false;
};

}  // namespace zqLib
