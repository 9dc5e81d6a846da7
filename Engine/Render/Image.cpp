/*
 * Connects the picture codec to file storage: loading passes the bytes read to `decode`, and
 * saving writes nothing when encoding fails.
 */
#include "Engine/Render/Image.h"

#include "Engine/Files/Files.h"

namespace engine {

std::optional<Image> Image::load(const std::string& name) {
    const auto bytes = files::read(name);
    return bytes ? decode(*bytes, name) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    const auto png = encodePng();
    return !png.empty() && files::saveAtomically(path, png);
}

}  // namespace engine
