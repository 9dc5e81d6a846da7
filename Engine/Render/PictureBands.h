#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Engine/Render/Image.h"
#include "Engine/Render/PngRows.h"

namespace engine {

/// A large picture decoded on a worker a band of rows at a time, never more than a few bands ahead of the
/// one who takes them. Sent to the card band by band, its whole pixels are never held beside the card's copy
/// of them.
class PictureBands : public std::enable_shared_from_this<PictureBands> {
public:
    /// At least this many bytes of pixels a band, but for the last.
    static constexpr std::size_t kBandBytes = std::size_t{256} << 10;
    /// A worker stops when this many bands wait to be taken.
    static constexpr std::size_t kBandsAhead = 4;

    struct Band {
        int firstRow = 0;
        Image pixels;  // as wide as the picture, and as high as the band
    };
    /// Has a task run on a worker.
    using Schedule = std::function<void(std::function<void()>)>;

    /// Its first bands are decoded at once, through `schedule`. A failure is logged under `name`.
    static std::shared_ptr<PictureBands> start(std::unique_ptr<PngRows> rows, std::string name,
                                               Schedule schedule);

    /// The rows of a band of a picture that wide: rounded up, so that the bands that wait fill a frame's
    /// share of the card.
    static constexpr int rowsPerBand(int width) {
        const std::size_t pitch = static_cast<std::size_t>(width > 1 ? width : 1) * Image::kBytesPerPixel;
        return static_cast<int>((kBandBytes + pitch - 1) / pitch);
    }

    int width() const { return width_; }
    int height() const { return height_; }

    /// The next band, top first: one that waits, or else the one that a worker is decoding, waited for, or
    /// else one that the caller decodes now. Nothing once every row has been given, or once decoding has
    /// failed.
    std::optional<Band> next();
    /// Every row has been given, or decoding has failed and every band decoded before has been given.
    bool isDone() const;
    bool hasFailed() const;
    /// The bytes of pixels decoded and not yet given.
    std::size_t waitingBytes() const;
    /// Until no worker decodes, which it does while fewer than `kBandsAhead` bands wait.
    void waitUntilIdle() const;

    /// Nothing more is wanted: a worker stops.
    void abandon();

    PictureBands(std::unique_ptr<PngRows> rows, std::string name, Schedule schedule);

private:
    /// On a worker: decodes until enough bands wait.
    void decodeAhead();
    /// With the lock held: whether more should be decoded ahead and no one is at it.
    bool shouldDecodeAhead() const;
    void scheduleIfWanted(std::unique_lock<std::mutex>& lock);
    /// With the lock held, which it lets go of meanwhile: decodes one band, as the one decoder for now.
    std::optional<Band> decodeOne(std::unique_lock<std::mutex>& lock);

    const std::unique_ptr<PngRows> rows_;  // used only by the one who decodes
    const std::string name_;
    const Schedule schedule_;
    const int width_;
    const int height_;
    const int rowsPerBand_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Band> waiting_;
    int rowsDecoded_ = 0;
    int rowsGiven_ = 0;
    bool isDecoding_ = false;
    bool isScheduled_ = false;
    bool hasFailed_ = false;
    bool isAbandoned_ = false;
};

}  // namespace engine
