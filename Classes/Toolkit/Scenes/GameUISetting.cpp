/*
 * Gives the menus a shared background and a scene wrapper, and switches the visibility of what
 * lies below a node; the background's tag exempts it from that.
 */
#include "Toolkit/Scenes/GameUISetting.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Scene.h"

engine::Sprite* GameUISetting::createCommonBackground() {
    auto* background = engine::Sprite::create(getCommonBackgroundPath());
    background->setTag(kNeverCulledTag);
    return background;
}

void GameUISetting::setNodeVisibleLower(const engine::Node* node, bool visible) {
    if (!node || !node->getParent()) return;
    for (engine::Node* sibling : node->getParent()->getChildren()) {
        // The comparison is strict, so siblings at the node's own z-order, and the node itself,
        // stay as they are.
        if (sibling->getZOrder() < node->getZOrder() && sibling->getTag() != kNeverCulledTag)
            sibling->setVisible(visible);
    }
}

engine::Scene* GameUISetting::sceneOf(engine::Node* layer) {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(layer);
    return scene;
}
