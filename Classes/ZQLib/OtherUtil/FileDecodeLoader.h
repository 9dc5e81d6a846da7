#pragma once

#include "Engine/Nodes/SpriteFrame.h"

#include <optional>
#include <string>

namespace zqLib {

/// Turns picture files into textures. A missing or corrupt file is logged and gives nothing.
class FileDecodeLoader {
public:
    /// The texture cache holds the result, under the path.
    static engine::Texture* createTexture(const std::string& path);
    /// A frame over the whole picture.
    static std::optional<engine::SpriteFrame> createSpriteFrame(const std::string& path);
};

}  // namespace zqLib
