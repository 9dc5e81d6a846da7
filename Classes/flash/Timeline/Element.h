#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {

class DocumentReader;
class Frame;
struct FColor;

/// What every node that a key frame places has in common: shapes, text fields, bitmaps and symbols.
class Element {
public:
    /// An element's tag is this plus the kind of its record.
    static constexpr int kFirstTag = 1000000;

    virtual ~Element() = default;

    /// Reads a placement: size, position, anchor, rotation or skew, and scale.
    static void init(engine::Node& node, DocumentReader& reader);
    /// Takes the placement, visibility and tag of another node.
    static void init(engine::Node& node, const engine::Node& other);

    /// Appends every T among the node and its descendants, depth first.
    template <class T>
    static void getChildArray(std::vector<T*>& found, engine::Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        for (engine::Node* child : node.getChildren())
            getChildArray(found, *child);
    }

    /// The key frame that shows the element; null when there is none.
    Frame* getKeyFrame() const { return keyFrame_; }

    /// Tells the key frame that the element may no longer show what the key frame last set on it.
    void keyFrameOutdated() const;

    /// The colour under the transform, whose offsets may darken it but never brighten it.
    static engine::Color changeColor3B(engine::Color color, const FColor& transform);
    virtual void resetColor() {}

private:
    friend class Frame;

    Frame* keyFrame_ = nullptr;
};

/// Every T among the node and its descendants, depth first.
template <class T>
std::vector<T*> nodesOf(engine::Node& node) {
    std::vector<T*> found;
    Element::getChildArray(found, node);
    return found;
}

/// Every T among the node's direct children.
template <class T>
std::vector<T*> childrenOf(const engine::Node& node) {
    std::vector<T*> found;
    for (engine::Node* child : node.getChildren()) {
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    }
    return found;
}

/// The nearest ancestor that is a T, or null.
template <class T>
T* ancestorOf(const engine::Node& node) {
    for (engine::Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* match = dynamic_cast<T*>(above)) return match;
    }
    return nullptr;
}

/// The size of the box around all the nodes, in their parent's space.
engine::Size unitedSize(const std::vector<engine::Ref<engine::Node>>& nodes);

}  // namespace flash
