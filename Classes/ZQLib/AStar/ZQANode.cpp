#include "ZQLib/AStar/ZQANode.h"

namespace zqLib {

void ZQDefaultANode::setNeighborNode(Dir direction, ZQANode* node) {
    const auto known = std::ranges::find(neighbors_, node, &Neighbor::node);
    if (known != neighbors_.end())
        known->direction = direction;
    else
        neighbors_.push_back({node, direction});
}

ZQANode* ZQDefaultANode::getNeighborNode(Dir direction) const {
    const auto found = std::ranges::find(neighbors_, direction, &Neighbor::direction);
    return found == neighbors_.end() ? nullptr : found->node;
}

ZQPtrArray<ZQANode*> ZQDefaultANode::getNeighborNodeLst() {
    ZQPtrArray<ZQANode*> nodes = ZQPtrArray<ZQANode*>::allocate(static_cast<int>(neighbors_.size()));
    std::ranges::transform(neighbors_, nodes.begin(), &Neighbor::node);
    return nodes;
}

int ZQDefaultANode::getToNeighborDirID(ZQANode* neighbor) {
    const auto found = std::ranges::find(neighbors_, neighbor, &Neighbor::node);
    return found == neighbors_.end() ? kNoDirection : found->direction;
}

}  // namespace zqLib
