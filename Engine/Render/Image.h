#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), premultiplied, top row first.
///
/// A plain value that needs no window, so any thread may decode one.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused.
    static constexpr int kLargestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// PNG, JPEG or GIF, told apart by the data. Anything else is logged under `name` and gives nothing.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, const std::string& name = "data");

    /// A missing or corrupt file is logged and gives nothing.
    static std::optional<Image> load(const std::string& name);
    /// For a thread of our own that has decoded pictures, as it ends: lets go of what the decoders kept for
    /// it.
    static void endDecodingThread();

    /// Empty on failure.
    std::vector<std::uint8_t> encodePng() const;

    /// A relative path lies in the writable directory.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
