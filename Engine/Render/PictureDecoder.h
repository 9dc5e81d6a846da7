#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Render/Image.h"

namespace engine {

class PictureBands;
class PngRows;

/// Decodes pictures on a few worker threads, so that a scene which loads many goes on building meanwhile
/// and its pictures decode side by side.
///
/// Only PNG files whose chunks are all there go this way, since their size can be read at once; whatever
/// is wrong with one of those shows only when it is decoded, and is logged then.
class PictureDecoder {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    static PictureDecoder& shared();

    /// From the header of a PNG file that ends in its closing chunk, and has no side longer than `maxSide`;
    /// empty for anything else.
    static std::optional<Size> wholePngSize(std::span<const std::uint8_t> bytes, int maxSide);

    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Lets go of what has not been started, and waits for what has.
    ~PictureDecoder();

    /// The picture, or nothing when it fails; that is logged under `name`.
    std::future<std::optional<Image>> decode(std::vector<std::uint8_t> bytes, std::string name);
    /// The picture a band at a time, a few bands ahead of the one who takes them. Bands are taken only while
    /// their decoder lives: the shared one lives until the program ends, when the textures of the cache that
    /// outlive it only let go of theirs.
    std::shared_ptr<PictureBands> decodeInBands(std::unique_ptr<PngRows> rows, std::string name);

private:
    /// A task that is `urgent` goes before those that wait.
    void run(std::function<void()> task, bool urgent = false);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::thread> workers_;  // started with the first picture
    bool isEnding_ = false;
};

}  // namespace engine
