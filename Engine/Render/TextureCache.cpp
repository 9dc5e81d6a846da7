/*
 * Finds textures by key and loads the missing ones from files, decoding a PNG aside when its size
 * can be told up front. Such textures are also listed weakly in `decodingAside_`, which
 * `uploadDecoded` works through within a byte budget. A texture that is first drawn before its
 * turn simply leaves that list.
 */
#include "Engine/Render/TextureCache.h"

#include <algorithm>

#include "Engine/Files/Files.h"
#include "Engine/Render/PictureDecoder.h"
#include "Engine/Render/PngRows.h"
#include "Engine/Render/Renderer.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static auto* const cache = new TextureCache;  // outlives every node
    return *cache;
}

Texture* TextureCache::load(const std::string& name) {
    if (Texture* cached = find(name)) return cached;
    auto bytes = files::read(name);
    if (!bytes) return nullptr;
    // The texture needs its size before its pixels exist. A file that gives none here is decoded
    // on the spot, so only then can failed decoding return null.
    if (const auto size = PictureDecoder::wholePngSize(*bytes, Image::kLargestSide)) {
        Ref<Texture>& texture = textures_[name];
        const std::size_t pixelBytes = static_cast<std::size_t>(size->width) *
                                       static_cast<std::size_t>(size->height) * Image::kBytesPerPixel;
        std::unique_ptr<PngRows> rows;
        // `open` leaves `bytes` in place, so when it gives no rows they can still go to the whole
        // decoder. At four bytes a pixel, a picture of 1024 by 512 just reaches the limit.
        if (aheadOfUse_ > 0 && pixelBytes >= kBandedPixelBytes) rows = PngRows::open(*bytes);
        if (rows)
            texture = Ref<Texture>::adopt(
                new Texture(PictureDecoder::shared().decodeInBands(std::move(rows), name)));
        else
            texture = Ref<Texture>::adopt(new Texture(
                size->width, size->height, PictureDecoder::shared().decode(std::move(*bytes), name)));
        decodingAside_.emplace_back(texture.get());
        return texture;
    }
    auto image = Image::decode(*bytes, name);
    return image ? add(name, std::move(*image)) : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    Ref<Texture>& texture = textures_[key];
    if (!texture) texture = Ref<Texture>::adopt(new Texture(std::move(image)));
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::uploadAhead(Texture& texture) {
    decodingAside_.emplace_back(&texture);
}

std::size_t TextureCache::waitingPixelBytes() const {
    std::size_t bytes = 0;
    for (const WeakRef<Texture>& waiting : decodingAside_) {
        if (const Texture* texture = waiting.get()) bytes += texture->waitingPixelBytes();
    }
    return bytes;
}

void TextureCache::uploadDecoded(Renderer& renderer, std::size_t bytes) {
    std::size_t sent = 0;
    // Whole pictures first: each holds all its decoded pixels until it goes, while a picture in bands holds
    // only a few of its bands.
    std::erase_if(decodingAside_, [&](const WeakRef<Texture>& waiting) {
        Texture* texture = waiting.get();
        if (!texture || texture->isOnTheCard()) return true;
        // The budget is checked before a picture goes, not against its size: with 1000 bytes and
        // three ready pictures of 800, two go and the third waits. One still being decoded does
        // not hold up those behind it.
        if (sent >= bytes || texture->isInBands() || !texture->isDecoded()) return false;
        sent += texture->pixelBytes();
        renderer.upload(*texture);
        return true;
    });
    std::erase_if(decodingAside_, [&](const WeakRef<Texture>& waiting) {
        Texture* texture = waiting.get();
        if (!texture) return true;
        if (sent >= bytes || !texture->isInBands()) return false;
        // The subtraction cannot wrap, as `sent` is below `bytes` here. The entry stays listed
        // until its last band has gone.
        sent += renderer.uploadBands(*texture, bytes - sent);
        return texture->isOnTheCard();
    });
}

}  // namespace engine
