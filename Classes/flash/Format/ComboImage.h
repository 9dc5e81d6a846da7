#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Texture.h"

namespace flash {

/// An atlas: the picture "<path>.png" and the rectangles of "<path>.list" that are cut from it.
///
/// Documents share the texture through the engine's cache, which it leaves along with its last user.
class ComboImage : public engine::Object {
public:
    explicit ComboImage(std::string path);
    ~ComboImage() override;

    const std::string& getPath() const { return path_; }
    /// Null when the picture could not be read.
    engine::Texture* getTexture() const { return texture_; }
    void loadimageingOk(engine::Texture* texture) { texture_ = texture; }
    void setSmooth(bool smooth);

    /// In texels from the upper left corner. An index outside the list is logged, and gives an empty one.
    engine::Rect getRect(int index) const;

private:
    std::string path_;
    engine::Ref<engine::Texture> texture_;
    std::vector<engine::Rect> rects_;
};

/// For a holder that is about to let a texture go: takes it out of the cache if nothing else uses it.
void uncacheIfLastUser(const engine::Texture* texture);

}  // namespace flash
