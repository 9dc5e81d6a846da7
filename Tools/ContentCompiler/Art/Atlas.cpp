/*
 * Lays pictures out on pages and copies them there, each inside a border of repeated edge pixels.
 * pack first places all rectangles, largest picture first, on a Skyline that tracks how far each
 * pixel column is filled. Only then does it create the page images, trimmed to the space in use,
 * and paste the pixels. Slots are stored by input position, so the sorting does not show in the
 * result.
 */
#include "Tools/ContentCompiler/Art/Atlas.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace content {

namespace {

constexpr int kFrame = 2 * Atlas::kPadding;
constexpr int kPageSide = Atlas::kLargestImage + kFrame;

/// Fills a page from the top, putting each rectangle where it lies highest.
class Skyline {
public:
    explicit Skyline(int width) : depths_(width) {}

    // If nothing fits, the result keeps y = kPageSide, which the caller recognises as running off
    // the page. Ties go to the leftmost place.
    PixelRect lowestFit(int width, int height) const {
        PixelRect best{0, kPageSide, width, height};
        for (int x = 0; x + width <= std::ssize(depths_); ++x) {
            // Moving here from x - 1 drops a column no deeper than one still covered, so the
            // rectangle cannot lie higher than it did there.
            if (x > 0 && depths_[x] == depths_[x - 1]) continue;
            const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
            if (y < best.y) best = {x, y, width, height};
        }
        return best;
    }

    void occupy(const PixelRect& area) {
        std::fill_n(depths_.begin() + area.x, area.width, area.y + area.height);
    }

private:
    // For each pixel column, the first free row. Gaps left above that row are not used again.
    std::vector<int> depths_;
};

int pageWidthFor(const std::vector<Image>& images) {
    double area = 0;
    int widest = 0;
    for (const Image& image : images) {
        area += static_cast<double>(image.width + kFrame) * (image.height + kFrame);
        widest = std::max(widest, image.width + kFrame);
    }
    // Aims at a square page. Four pictures of 60 x 60 take 64 x 64 each with their frames, 16384
    // pixels in all, so the page is 128 wide and holds them two by two.
    return std::min(kPageSide, std::max(widest, static_cast<int>(std::sqrt(area))));
}

void pasteFramed(const Image& image, const PixelRect& rect, Image& page) {
    for (int y = -Atlas::kPadding; y < image.height + Atlas::kPadding; ++y) {
        for (int x = -Atlas::kPadding; x < image.width + Atlas::kPadding; ++x)
            page.at(rect.x + x, rect.y + y) =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }
}

}  // namespace

Atlas pack(const std::vector<Image>& images) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pictures of equal size keep their given order and the layout is repeatable.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return images[i].pixels.size(); });

    const int pageWidth = pageWidthFor(images);
    Atlas atlas;
    atlas.slots.resize(images.size());
    // A skyline without columns fits nothing, so the first picture opens the first page through
    // the same branch as a full page does.
    Skyline skyline(0);
    for (const std::size_t i : order) {
        const Image& image = images[i];
        if (std::max(image.width, image.height) > Atlas::kLargestImage)
            throw std::runtime_error("a picture is too large for an atlas");
        PixelRect area = skyline.lowestFit(image.width + kFrame, image.height + kFrame);
        // Earlier pages are not tried again. On a new page the corner always fits, as pageWidth
        // covers the widest framed picture.
        if (area.y + area.height > kPageSide) {
            atlas.pages.push_back({Image(0, 0), {}});
            skyline = Skyline(pageWidth);
            area.x = area.y = 0;
        }
        skyline.occupy(area);
        std::vector<PixelRect>& rects = atlas.pages.back().rects;
        // Taken before the push below, so the size is the index the new rectangle will get.
        atlas.slots[i] = {atlas.pages.size() - 1, rects.size()};
        rects.push_back({area.x + Atlas::kPadding, area.y + Atlas::kPadding, image.width, image.height});
    }

    for (Atlas::Page& page : atlas.pages) {
        int width = 0;
        int height = 0;
        for (const PixelRect& rect : page.rects) {
            width = std::max(width, rect.x + rect.width + Atlas::kPadding);
            height = std::max(height, rect.y + rect.height + Atlas::kPadding);
        }
        page.image = Image(width, height);
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        Atlas::Page& page = atlas.pages[atlas.slots[i].page];
        pasteFramed(images[i], page.rects[atlas.slots[i].rect], page.image);
    }
    return atlas;
}

}  // namespace content
