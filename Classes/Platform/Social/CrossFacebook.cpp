#include "Platform/Social/CrossFacebook.h"

#include "BuildSettings.h"
#include "Engine/Files/Files.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Platform/Device/WebCommon.h"
#include "Platform/JNI/CByteArray.h"

using engine::Sprite;

namespace {

std::string& currentGraphAddress() {
    static std::string address = settings::kSocialGraphAddress;
    return address;
}

}  // namespace

std::string CrossFacebook::graphAddress() {
    return currentGraphAddress();
}

void CrossFacebook::setGraphAddress(const std::string& address) {
    currentGraphAddress() = address;
}

std::string CrossFacebook::pictureAddress(const std::string& id) {
    return graphAddress() + id + "/picture";
}

std::optional<engine::Image> CrossFacebook::GetUserPictureCCImage(const std::string& id) {
    const std::string address = pictureAddress(id);
    const auto download = AndroidWebCommon::loadImamgeByURL(address);
    if (!download) return std::nullopt;
    return engine::Image::decode(download->bytes(), address);
}

Sprite* CrossFacebook::GetUserPicture(const std::string& id) {
    auto image = GetUserPictureCCImage(id);
    return image ? Sprite::create(engine::make<engine::Texture>(std::move(*image))) : nullptr;
}

Sprite* CrossFacebook::GetUserPictureSaveTo(const std::string& id, const std::string& path) {
    auto image = GetUserPictureCCImage(id);
    if (!image) return nullptr;
    image->savePng(path);
    return Sprite::create(engine::TextureCache::shared().add(id, std::move(*image)));
}

Sprite* CrossFacebook::GetUserPicture(const std::string& id, const std::string& folder,
                                      const std::string& prefix, const std::string& suffix, bool save) {
    // The id comes from the social network, and must not lead out of the folder.
    if (!engine::files::isSafeRelativePath(id)) return nullptr;

    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + prefix + id + suffix;
    if (engine::files::exists(path)) return Sprite::create(path);
    return save ? GetUserPictureSaveTo(id, path) : GetUserPicture(id);
}
