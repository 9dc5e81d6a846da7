/*
 * Makes each new scene as large as the stage.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Stage.h"

namespace engine {

Scene::Scene() {
    // Takes the size of this moment; a later `Stage::setSize` does not reach the scene.
    Stage::shared().cover(*this);
}

}  // namespace engine
