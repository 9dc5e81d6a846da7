#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node for many pictures from one texture, which go out in one draw call.
///
/// They may be sprites added as children, which the renderer merges by itself, or bare quads in the atlas,
/// which are drawn as the node's own content.
class SpriteBatch : public Node {
public:
    /// A missing or corrupt file is logged and gives a batch without a texture.
    static SpriteBatch* create(const std::string& file, std::size_t capacity = 0);

    explicit SpriteBatch(Texture* texture = nullptr, std::size_t capacity = 0);

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }

    /// The quads, in the node's own space and in drawing order.
    std::vector<Quad>& atlas() { return atlas_; }
    const std::vector<Quad>& atlas() const { return atlas_; }

    /// For the atlas; children have their own.
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer) override;

private:
    Ref<Texture> texture_;
    std::vector<Quad> atlas_;
    BlendFunc blend_;
};

}  // namespace engine
