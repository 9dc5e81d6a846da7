#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

/// What the menus have in common.
class GameUISetting {
public:
    /// A node with this tag is drawn even under a full-screen cover.
    static constexpr int kNeverCulledTag = 150;

    static std::string getCommonBackgroundPath() { return "image/uibg.png"; }
    static engine::Sprite* createCommonBackground();

    /// Shows or hides the siblings below the node, but for those that are never culled.
    static void setNodeVisibleLower(const engine::Node* node, bool visible);

    /// A new scene that holds the layer: `return GameUISetting::sceneOf(engine::make<Garage>());`
    static engine::Scene* sceneOf(engine::Node* layer);
};
