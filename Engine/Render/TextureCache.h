#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Render/Texture.h"

namespace engine {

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

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
