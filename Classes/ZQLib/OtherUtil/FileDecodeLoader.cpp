/*
 * Loads pictures through the shared texture cache and wraps them as sprite frames, handing a
 * failed load on as null or an empty optional.
 */
#include "ZQLib/OtherUtil/FileDecodeLoader.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/TextureCache.h"

namespace zqLib {

engine::Texture* FileDecodeLoader::createTexture(const std::string& path) {
    engine::Texture* texture = engine::TextureCache::shared().load(path);
    // Concerns a missing file only; one that exists but fails to load passes and comes back as
    // null.
    ENGINE_ASSERT(texture || engine::files::exists(path), "file not exist !!!");
    return texture;
}

std::optional<engine::SpriteFrame> FileDecodeLoader::createSpriteFrame(const std::string& path) {
    engine::Texture* texture = createTexture(path);
    if (!texture) return std::nullopt;
    return engine::SpriteFrame{texture, texture->bounds()};
}

}  // namespace zqLib
