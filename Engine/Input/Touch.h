#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

/// One finger, or the mouse with its button down. Places are in world space.
struct Touch {
    int id = 0;  // 0 for the first finger
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

/// Something that takes touches from the `TouchDispatcher`, which it leaves by itself when it is destroyed.
class TouchListener {
public:
    virtual ~TouchListener();

    /// True claims the touch: only then do its moves and its end arrive.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

}  // namespace engine
