/*
 * Hands the atlas to the renderer as one list of quads, and skips the call when there is no
 * texture or no quad.
 */
#include "Engine/Nodes/SpriteBatch.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& file, std::size_t capacity) {
    return make<SpriteBatch>(TextureCache::shared().load(file), capacity);
}

SpriteBatch::SpriteBatch(Texture* texture, std::size_t capacity) : texture_(texture) {
    // Only sets memory aside: the atlas starts empty and may outgrow the capacity.
    atlas_.reserve(capacity);
}

void SpriteBatch::draw(Renderer& renderer) {
    if (texture_ && !atlas_.empty()) renderer.drawQuads(atlas_, drawTransform(), {texture_, blend_});
}

}  // namespace engine
