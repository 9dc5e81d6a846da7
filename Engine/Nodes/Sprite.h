#pragma once

#include <string>

#include "Engine/Nodes/SpriteFrame.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A rectangle of a texture, anchored at its middle and tinted by the node's colour and opacity.
///
/// It is drawn at the size of the rectangle, from the node's lower left corner, whatever content size it is
/// given afterwards. Without a texture it draws nothing.
class Sprite : public Node {
public:
    /// Through the texture cache. A missing or corrupt file is logged and gives a sprite without a texture.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* create(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* create(Texture* texture, const Rect& rect) { return make<Sprite>(texture, rect); }

    explicit Sprite(Texture* texture = nullptr);
    Sprite(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return frame_.texture; }
    /// Keeps the rectangle.
    void setTexture(Texture* texture) { frame_.texture = texture; }
    /// In texels from the texture's upper left corner.
    const Rect& getTextureRect() const { return frame_.rect; }
    /// Also sets the content size.
    void setTextureRect(const Rect& rect);
    const SpriteFrame& getFrame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    /// The part of the texture that is shown, before flipping.
    virtual TextureArea textureArea() const;
    /// What `draw` hands to the renderer, in the node's own space.
    Quad quad() const;
    Material material() const { return {frame_.texture, blend_}; }

    void draw(Renderer& renderer) override;

private:
    SpriteFrame frame_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
