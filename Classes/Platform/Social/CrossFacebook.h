#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Image.h"
#include "Platform/Social/AndroidFacebook.h"

namespace engine {
class Sprite;
}

/// The social network, as the screens call it: all that `AndroidFacebook` passes on to the Java side, and the
/// profile pictures.
///
/// Results go to the listener that was set last, in a later frame.
class CrossFacebook : public AndroidFacebook {
public:
    /// Where the profile pictures are; ends in "/". It is the build setting unless another is set before the
    /// first picture is asked for.
    static std::string graphAddress();
    static void setGraphAddress(const std::string& address);
    static std::string pictureAddress(const std::string& id);

    // These block while they download, and give nothing when that fails. Lists use `GetFBPhotoShow`.
    static std::optional<engine::Image> GetUserPictureCCImage(const std::string& id);
    static engine::Sprite* GetUserPicture(const std::string& id);
    /// Also keeps the picture in that file, and in the texture cache under the id.
    static engine::Sprite* GetUserPictureSaveTo(const std::string& id, const std::string& path);
    /// From the file prefix + id + suffix in the folder, if it is there.
    static engine::Sprite* GetUserPicture(const std::string& id, const std::string& folder,
                                          const std::string& prefix, const std::string& suffix, bool save);
    /// The raw bytes are not offered on this platform.
    static std::vector<std::uint8_t> GetUserPictureImageData(const std::string& /*id*/) { return {}; }
};
