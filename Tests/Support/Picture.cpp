/*
 * Looks up colours and bounds in a drawn frame, and makes plain images to draw. World y runs
 * upwards while image rows run downwards from the top, so both lookups flip the vertical axis and
 * scale by pixelsPerUnit.
 */
#include "Tests/Support/Picture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

using namespace engine;

// The unary plus promotes a channel to int, as a byte would be printed as a character.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

namespace support {

Color Picture::at(float x, float y) const {
    const int column = std::clamp(static_cast<int>(x * pixelsPerUnit), 0, image.width - 1);
    // In an image 960 high at scale 1, y = 0 reads row 959. y = 960 would give row -1, which is
    // clamped to 0.
    const int row = std::clamp(image.height - 1 - static_cast<int>(y * pixelsPerUnit), 0, image.height - 1);
    const std::uint8_t* pixel =
        &image.rgba[(row * image.width + column) * std::size_t{Image::kBytesPerPixel}];
    return {pixel[0], pixel[1], pixel[2]};
}

Rect Picture::inkBounds(Color background) const {
    // Right and bottom are exclusive, so right stays 0 only if nothing differs. At scale 1 in an
    // image 10 high, a lone pixel in column 3, row 2 gives x 3, y 10 - 3 = 7 and size 1 by 1.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    const std::uint8_t* pixel = image.rgba.data();
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column, pixel += Image::kBytesPerPixel) {
            if (pixel[0] == background.r && pixel[1] == background.g && pixel[2] == background.b) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    if (right == 0) return {};
    const auto units = [this](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    return {units(left), units(image.height - bottom), units(right - left), units(bottom - top)};
}

bool isNear(Color a, Color b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

Image filledImage(int width, int height, ColorAlpha color) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // The colour channels are stored multiplied by alpha, while alpha itself is kept as given.
        image.rgba.insert(image.rgba.end(),
                          {multiplyChannels(color.r, color.a), multiplyChannels(color.g, color.a),
                           multiplyChannels(color.b, color.a), color.a});
    }
    return image;
}

}  // namespace support
