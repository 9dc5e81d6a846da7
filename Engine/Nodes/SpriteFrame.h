#pragma once

#include "Engine/Render/Texture.h"

namespace engine {

/// A rectangle of a texture, measured in texels from its upper left corner. A plain value.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

}  // namespace engine
