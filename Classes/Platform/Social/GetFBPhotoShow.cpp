#include "Platform/Social/GetFBPhotoShow.h"

#include <algorithm>

#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Platform/Social/ThreadLoadFBImage.h"

using engine::Texture;
using engine::TextureCache;

namespace {

constexpr int kSocialAccount = 1;
constexpr int kPlaceholderCount = 4;
/// The social network's pictures are 50 pixels wide, and our portraits 80.
constexpr float kPictureScale = 1.6F;

Texture* cachedTexture(long long id) {
    return id > 0 ? TextureCache::shared().find(ThreadLoadFBImage::GetFileName(id)) : nullptr;
}

/// Starts loading the picture if it is not there yet.
Texture* loadedTexture(long long id) {
    if (id <= 0) return nullptr;
    if (Texture* texture = cachedTexture(id)) return texture;
    const engine::Image* image = ThreadLoadFBImage::share()->getImage(id);
    return image != nullptr ? TextureCache::shared().add(ThreadLoadFBImage::GetFileName(id), *image)
                            : nullptr;
}

void removePhoto(engine::Node& showNode) {
    if (auto* photo = showNode.getChildByTag(FBPhotoBaseLoadItem::TAG_SHOW_PHOTO))
        showNode.removeChild(photo);
}

}  // namespace

void FBPhotoBaseLoadItem::exeLoad() {
    if (getShowPos() == nullptr) return;
    if (Texture* texture = loadedTexture(getFBID()))
        show(getFBID(), texture, kPictureScale);
    else if (!awaitsPicture())
        showPlaceholder();
    else if (owner_ != nullptr)
        owner_->setPhotoToShow(this);
}

void FBPhotoBaseLoadItem::endLoad() {
    if (owner_ == nullptr) return;
    if (awaitsPicture()) owner_->setPhotoToShow(this);
    owner_->showRowsWithCachedPictures();
}

bool FBPhotoBaseLoadItem::awaitsPicture() {
    const long long id = getFBID();
    return id > 0 && loadedTexture(id) == nullptr && !ThreadLoadFBImage::share()->hasFailed(id);
}

void FBPhotoBaseLoadItem::showPlaceholder() {
    const int number = std::max(getUserID() % kPlaceholderCount + 1, 1);
    show(-number, TextureCache::shared().load("image/system_" + std::to_string(number) + ".png"), 1);
}

void FBPhotoBaseLoadItem::show(long long key, Texture* texture, float scale) {
    auto* photo = engine::Sprite::create(texture);
    photo->setScale(scale);
    removePhoto(*getShowPos());
    getShowPos()->addChild(photo, 0, TAG_SHOW_PHOTO);
    if (owner_ != nullptr) owner_->addToPhotoMap(key, texture);
}

GetFBPhotoShow::GetFBPhotoShow(engine::Node* screen, float interval) : loader_(ItemLoader::create(screen)) {
    loader_->interval = interval;
}

GetFBPhotoShow::~GetFBPhotoShow() {
    // The loader may stay on its screen, and its rows would come back here.
    if (loader_) loader_->clearAllCoexistItems();
}

void GetFBPhotoShow::setPhotoToShow(FBPhotoBaseLoadItem* item) {
    if (item == nullptr || item->getShowPos() == nullptr) return;
    removePhoto(*item->getShowPos());
    item->owner_ = this;
    if (loader_) loader_->removeCoexistItem(item);

    if (item->getAccountType() == kSocialAccount && cachedTexture(item->getFBID()) != nullptr)
        item->exeLoad();
    else if (loader_)
        loader_->addCoexistItem(item);
}

Texture* GetFBPhotoShow::findPhotoTextureFromMap(long long key) const {
    const auto found = photos_.find(key);
    return found != photos_.end() ? found->second.get() : nullptr;
}

void GetFBPhotoShow::addToPhotoMap(long long key, Texture* texture) {
    if (texture != nullptr) photos_.try_emplace(key, texture);
}

void GetFBPhotoShow::showRowsWithCachedPictures() {
    if (!loader_) return;
    for (int index = loader_->getLoadItemCount() - 1; index >= 0; --index) {
        auto* row = dynamic_cast<FBPhotoBaseLoadItem*>(loader_->getLoadItemAtIndex(index));
        if (row == nullptr || cachedTexture(row->getFBID()) == nullptr) continue;
        row->exeLoad();
        loader_->removeCoexistItem(row);
    }
}
