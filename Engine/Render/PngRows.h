#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Render/Image.h"

namespace engine {

/// Reads an eight-bit RGBA PNG that is not interlaced, the kind that the package holds, a few rows at a time:
/// each read gives the next rows as an image of their own, premultiplied as `Image::decode` gives them.
/// Used by one thread at a time.
class PngRows {
public:
    /// Takes the file's bytes when it is of the kind and its header reads; else null, and the bytes are left
    /// as they were.
    static std::unique_ptr<PngRows> open(std::vector<std::uint8_t>& bytes);

    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    int width() const { return width_; }
    int height() const { return height_; }

    /// The next rows, up to `count` of them; nothing once every row has been read, or once the file proves
    /// corrupt, after which it reads nothing more.
    std::optional<Image> read(int count);

private:
    struct Reader;
    explicit PngRows(std::unique_ptr<Reader> reader);

    std::unique_ptr<Reader> reader_;
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
    bool hasFailed_ = false;
};

}  // namespace engine
