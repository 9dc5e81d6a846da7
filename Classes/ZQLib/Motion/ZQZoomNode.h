#pragma once

#include "Engine/Base/Geometry.h"
#include "ZQLib/ZQPtr.h"

namespace zqLib {

/// Scales a node while one point of it stays in place. It does nothing before `init`.
class ZQZoomNode : public engine::Object {
public:
    /// Holds the node, and takes its present scale and position as the initial ones.
    void init(engine::Node* node, engine::Point centre);
    /// The point to keep where it is now, in the node's own space.
    void setZoomAxis(engine::Point centre);
    /// The factor applies to the initial scale.
    void zoomByScale(float factor);
    void reset();

private:
    ZQPtr<engine::Node> node_;
    engine::Point initialPosition_;
    float initialScale_ = 1;
    engine::Point centreInNode_;
    engine::Point centreInParent_;
};

}  // namespace zqLib
