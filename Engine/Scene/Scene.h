#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of what the director shows; as large as the stage.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
