#pragma once

#include <vector>

#include "Tools/ContentCompiler/Art/Image.h"

namespace content {

/// Images packed into pages. Each is framed by copies of its edge pixels, so filtering never reaches a
/// neighbour.
struct Atlas {
    static constexpr int kPadding = 2;
    static constexpr int kLargestImage = 4096 - 2 * kPadding;

    struct Page {
        Image image;
        std::vector<PixelRect> rects;
    };
    struct Slot {
        std::size_t page = 0;
        std::size_t rect = 0;
    };

    std::vector<Page> pages;
    std::vector<Slot> slots;  ///< one for each image, in the order given
};

Atlas pack(const std::vector<Image>& images);

}  // namespace content
