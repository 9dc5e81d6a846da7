#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node as large as the stage that can take touches, which it does only while it is on the scene.
class Layer : public Node, public TouchListener {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    /// Enabling twice changes nothing; disabling forgets the touches that the layer has claimed.
    virtual void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Layers swallow the touches they claim unless told otherwise.
    void setSwallowsTouches(bool swallows);

    bool onTouchBegan(const Touch&) override { return false; }

    void onEnter() override;
    void onExit() override;

protected:
    /// Joins the touch dispatcher, with the priority and swallowing that were set.
    virtual void registerForTouches();

private:
    void refreshRegistration();

    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    int touchPriority_ = 0;
};

}  // namespace engine
