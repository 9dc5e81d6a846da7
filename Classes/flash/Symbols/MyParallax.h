#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {

/// A child that `MyParallax` moves, and how.
struct PointObject {
    engine::Point ratio;
    engine::Point offset;
    engine::WeakRef<engine::Node> child;
};

/// Moves the parallax symbols of one document as the document moves.
class MyParallax {
public:
    void addChild(engine::Point position, engine::Node* child, engine::Point ratio, engine::Point offset);
    /// Null for a node that was not added.
    PointObject* getChild(const engine::Node* child);
    bool isChild(const engine::Node* child) { return getChild(child) != nullptr; }

    /// Places the children for where the document is now.
    void doPosSet(const engine::Node& document);
    static engine::Point absolutePosition(const engine::Node& node);

private:
    std::vector<PointObject> children_;
    engine::Point lastPosition_;
};

}  // namespace flash
