#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Texture.h"

namespace engine {

class Renderer;

/// Textures by key, each held with one reference. A file's key is the name it was asked for by.
class TextureCache {
public:
    static TextureCache& shared();

    /// The cached texture, or else that of the file. Null, and logged, when the file is missing or corrupt.
    Texture* load(const std::string& name);
    /// The texture already kept under the key, or else a new one of the image.
    Texture* add(const std::string& key, Image image);
    Texture* find(const std::string& key) const;

    void remove(const std::string& key);
    void remove(const Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void clear() { textures_.clear(); }

    /// Sends to the card the pictures of files that have been decoded aside since they were loaded but not
    /// yet drawn, oldest first: up to `bytes` of their pixels, and at least one when any is ready. A picture
    /// loaded ahead of its first use would otherwise go in the frame that first shows it, often a busy one.
    void uploadDecoded(Renderer& renderer, std::size_t bytes);
    /// Has a texture of any kind, such as a text painted ahead of its first draw, sent to the card by
    /// `uploadDecoded` as if its file had been loaded now.
    void uploadAhead(Texture& texture);

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::vector<WeakRef<Texture>> decodingAside_;  // in the order they were loaded
};

}  // namespace engine
