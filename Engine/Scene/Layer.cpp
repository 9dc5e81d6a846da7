/*
 * Keeps the layer's place with the touch dispatcher in step with its settings and its time on the
 * scene. Changed settings are passed on by registering again.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Stage.h"

namespace engine {

Layer::Layer() {
    Stage::shared().cover(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (enabled) {
        refreshRegistration();
    } else {
        Stage::shared().touches().remove(this);
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    refreshRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    refreshRegistration();
}

// Registers directly, because `refreshRegistration` asks for `isRunning`, which becomes true only
// in `Node::onEnter`.
void Layer::onEnter() {
    // Before the children, which lie on top and so are asked first among equals.
    if (touchEnabled_) registerForTouches();
    Node::onEnter();
}

void Layer::onExit() {
    Stage::shared().touches().remove(this);
    Node::onExit();
}

void Layer::registerForTouches() {
    Stage::shared().touches().add(this, touchPriority_, swallowsTouches_);
}

void Layer::refreshRegistration() {
    // Off the scene the settings are just kept, until `onEnter` registers with them.
    if (touchEnabled_ && isRunning()) registerForTouches();
}

}  // namespace engine
