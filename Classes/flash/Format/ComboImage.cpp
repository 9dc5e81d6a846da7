/*
 * Loads a picture through the shared texture cache and its rectangles from a list beside it, then
 * serves them by index until destruction gives the texture up.
 */
#include "flash/Format/ComboImage.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/TextureCache.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

namespace {

constexpr int kRectRecord = 16;

}  // namespace

ComboImage::ComboImage(std::string path)
    : path_(std::move(path)), texture_(engine::TextureCache::shared().load(path_ + ".png")) {
    DocumentReader list;
    list.open(path_ + ".list");
    const auto next = [&list] { return static_cast<float>(list.readInt()); };
    rects_.resize(static_cast<std::size_t>(list.readCount(kRectRecord)));
    // The braces matter: they guarantee that the four reads run from left to right.
    for (engine::Rect& rect : rects_)
        rect = {next(), next(), next(), next()};
}

ComboImage::~ComboImage() {
    uncacheIfLastUser(texture_);
}

void ComboImage::setSmooth(bool smooth) {
    if (texture_) texture_->setSmooth(smooth);
}

engine::Rect ComboImage::getRect(int index) const {
    if (index >= 0 && index < std::ssize(rects_)) return rects_[static_cast<std::size_t>(index)];
    engine::logError("%s has no rectangle %d", path_.c_str(), index);
    return {};
}

void uncacheIfLastUser(const engine::Texture* texture) {
    // One reference is the cache's and one the caller's, so callers must still hold theirs, as the
    // destructor does.
    constexpr int kCacheAndOneUser = 2;
    if (texture && texture->referenceCount() == kCacheAndOneUser)
        engine::TextureCache::shared().remove(texture);
}

}  // namespace flash
