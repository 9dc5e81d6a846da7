#pragma once

#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A picture cut into thirds both ways, whose middle stretches to the content size while the corners keep
/// theirs.
///
/// It is anchored at its middle and starts at the size of the picture. Without a texture it draws nothing.
class NineSliceSprite : public Node {
public:
    /// A missing or corrupt file is logged and gives a sprite without a texture.
    static NineSliceSprite* create(const std::string& file);

    explicit NineSliceSprite(Texture* texture = nullptr);

    void draw(Renderer& renderer) override;

private:
    Ref<Texture> texture_;
};

}  // namespace engine
