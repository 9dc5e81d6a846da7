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

    /// While one lives, a large picture that a file loads is decoded in bands, which go to the card a few at
    /// a time as they come: for pictures loaded well ahead of their first draw, so that their whole pixels
    /// are never held beside the card's copy of them. Main thread only.
    class AheadOfUse {
    public:
        AheadOfUse() { ++shared().aheadOfUse_; }
        AheadOfUse(const AheadOfUse&) = delete;
        AheadOfUse& operator=(const AheadOfUse&) = delete;
        ~AheadOfUse() { --shared().aheadOfUse_; }
    };
    /// Pictures of at least this many bytes of pixels are decoded in bands ahead of their use.
    static constexpr std::size_t kBandedPixelBytes = std::size_t{2} << 20;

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
    /// yet drawn, oldest first: up to `bytes` of their pixels, and at least one when any is ready. Then, with
    /// what is left of `bytes`, the next bands of those decoded in bands, which are decoded here when their
    /// worker lags. A picture loaded ahead of its first use would otherwise go in the frame that first shows
    /// it, often a busy one.
    void uploadDecoded(Renderer& renderer, std::size_t bytes);
    /// Has a texture of any kind, such as a text painted ahead of its first draw, sent to the card by
    /// `uploadDecoded` as if its file had been loaded now.
    void uploadAhead(Texture& texture);
    /// The bytes of decoded pixels that wait for the card, of the pictures that `uploadDecoded` sends.
    std::size_t waitingPixelBytes() const;

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::vector<WeakRef<Texture>> decodingAside_;  // in the order they were loaded
    int aheadOfUse_ = 0;
};

}  // namespace engine
