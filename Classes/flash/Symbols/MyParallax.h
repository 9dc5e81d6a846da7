#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {

/// A child that `MyParallax` moves, and how.
class PointObject {
public:
    PointObject(engine::Point ratio, engine::Point offset) : ratio_(ratio), offset_(offset) {}

    engine::Point getRatio() const { return ratio_; }
    void setRatio(engine::Point ratio) { ratio_ = ratio; }
    engine::Point getOffset() const { return offset_; }
    void setOffset(engine::Point offset) { offset_ = offset; }
    /// Null once the node is gone.
    engine::Node* getChild() const { return child_; }
    void setChild(engine::Node* child) { child_ = child; }

private:
    engine::Point ratio_, offset_;
    engine::WeakRef<engine::Node> child_;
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
