#pragma once

#include "Engine/Scene/Layer.h"

/// Shares the director's one overlay among all that must stand above every scene.
///
/// Of several boxes only the newest is shown; the others come back in turn. While there is a box, it gets
/// every touch, whatever else is listening. Whatever is here leaves with `removeFromParent`.
class Overlay : public engine::Layer {
public:
    /// Adds a node that takes no touches, below the boxes.
    static void addBackdrop(engine::Node* node);
    static void addBox(engine::Layer* box);
    static bool holds(const engine::Node* node);

    ~Overlay() override;

    void removeChild(Node* child, bool cleanup = true) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static Overlay& installed();

    void showNewestBox();

    std::vector<engine::Layer*> boxes_;  // children, oldest first
    engine::WeakRef<engine::Layer> touched_;
};
