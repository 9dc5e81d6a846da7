/*
 * Decodes a picture in bands, top first, on a worker or on the thread that asks for the next one.
 * One mutex guards the queue, the counters and the flags. It is released while rows are decoded,
 * when `isDecoding_` keeps a second thread away from the reader. Taking a band may schedule
 * another worker run to refill the queue.
 */
#include "Engine/Render/PictureBands.h"

#include <algorithm>
#include <utility>

#include "Engine/Base/Log.h"

namespace engine {

std::shared_ptr<PictureBands> PictureBands::start(std::unique_ptr<PngRows> rows, std::string name,
                                                  Schedule schedule) {
    // Scheduling needs `shared_from_this`, which works only once a shared pointer owns the object,
    // so it cannot move into the constructor.
    auto bands = std::make_shared<PictureBands>(std::move(rows), std::move(name), std::move(schedule));
    std::unique_lock lock(bands->mutex_);
    bands->scheduleIfWanted(lock);
    return bands;
}

// `rows_` is declared, and so initialised, before the sizes read from it. A width of 1000 makes
// 4000 bytes a row and 66 rows a band.
PictureBands::PictureBands(std::unique_ptr<PngRows> rows, std::string name, Schedule schedule)
    : rows_(std::move(rows)),
      name_(std::move(name)),
      schedule_(std::move(schedule)),
      width_(rows_->width()),
      height_(rows_->height()),
      rowsPerBand_(rowsPerBand(width_)) {}

std::optional<PictureBands::Band> PictureBands::next() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!waiting_.empty()) {
            Band band = std::move(waiting_.front());
            waiting_.pop_front();
            rowsGiven_ += band.pixels.height;
            scheduleIfWanted(lock);
            return band;
        }
        if (hasFailed_ || rowsGiven_ == height_) return std::nullopt;
        if (!isDecoding_) {
            // A task may be scheduled but not started; decoding here spares the caller the wait
            // for a free worker.
            std::optional<Band> band = decodeOne(lock);
            if (band) {
                rowsGiven_ += band->pixels.height;
                scheduleIfWanted(lock);
            }
            return band;
        }
        changed_.wait(lock);
    }
}

bool PictureBands::isDone() const {
    const std::scoped_lock lock(mutex_);
    return waiting_.empty() && (hasFailed_ || rowsGiven_ == height_);
}

bool PictureBands::hasFailed() const {
    const std::scoped_lock lock(mutex_);
    return hasFailed_;
}

std::size_t PictureBands::waitingBytes() const {
    const std::scoped_lock lock(mutex_);
    std::size_t bytes = 0;
    for (const Band& band : waiting_)
        bytes += band.pixels.rgba.size();
    return bytes;
}

void PictureBands::waitUntilIdle() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isDecoding_ && !isScheduled_; });
}

void PictureBands::abandon() {
    const std::scoped_lock lock(mutex_);
    isAbandoned_ = true;
    waiting_.clear();
}

void PictureBands::decodeAhead() {
    std::unique_lock lock(mutex_);
    isScheduled_ = false;
    while (shouldDecodeAhead()) {
        // `abandon` may have run while the lock was released, so the flag is tested again before
        // anything enters the cleared queue.
        if (std::optional<Band> band = decodeOne(lock); band && !isAbandoned_)
            waiting_.push_back(std::move(*band));
    }
    changed_.notify_all();
}

bool PictureBands::shouldDecodeAhead() const {
    return !isDecoding_ && !isAbandoned_ && !hasFailed_ && rowsDecoded_ < height_ &&
           waiting_.size() < kBandsAhead;
}

void PictureBands::scheduleIfWanted(std::unique_lock<std::mutex>& lock) {
    if (isScheduled_ || !shouldDecodeAhead()) return;
    // Set before unlocking, so that no other thread schedules a second task. The lock must go
    // because `schedule_` may run the task at once, and that locks the same mutex.
    isScheduled_ = true;
    lock.unlock();
    schedule_([bands = shared_from_this()] { bands->decodeAhead(); });
    lock.lock();
}

std::optional<PictureBands::Band> PictureBands::decodeOne(std::unique_lock<std::mutex>& lock) {
    isDecoding_ = true;
    const int firstRow = rowsDecoded_;
    lock.unlock();
    std::optional<Image> pixels = rows_->read(rowsPerBand_);
    lock.lock();
    isDecoding_ = false;
    // The lock is still held, so a woken thread looks only after the failure is recorded or the
    // worker has queued its band.
    changed_.notify_all();
    if (!pixels) {
        if (!std::exchange(hasFailed_, true)) logError("Cannot decode the picture %s", name_.c_str());
        return std::nullopt;
    }
    rowsDecoded_ += pixels->height;
    return Band{firstRow, std::move(*pixels)};
}

}  // namespace engine
