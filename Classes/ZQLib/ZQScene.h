#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "ZQLib/ZQPtr.h"

namespace zqLib {

/// Base of a scene class T that sets itself up on entering. Leaving removes all its children.
template <class T>
class ZQScene : public engine::Scene {
public:
    /// An autoreleased T, or null when its `init` fails.
    static T* scene() { return NEW<T>(); }

    /// After the scene has entered the scene graph.
    virtual void node_enter() {}
    /// Before it leaves.
    virtual void node_exit() {}
    virtual void protocolRetain() { retain(); }
    virtual void protocolRelease() { release(); }

    void onEnter() override {
        Scene::onEnter();
        node_enter();
    }

    void onExit() override {
        node_exit();
        Scene::onExit();
        removeAllChildren();
    }
};

/// Base of a layer class T that sets itself up on entering. It outlives the frame in which it leaves.
template <class T>
class ZQLayer : public engine::Layer {
public:
    /// After the layer has entered the scene graph.
    virtual void node_enter() {}
    /// Before it leaves.
    virtual void node_exit() {}
    virtual void protocolRetain() { retain(); }
    virtual void protocolRelease() { release(); }

    void onEnter() override {
        Layer::onEnter();
        node_enter();
    }

    void onExit() override {
        retain();
        autorelease();
        node_exit();
        Layer::onExit();
    }
};

}  // namespace zqLib
