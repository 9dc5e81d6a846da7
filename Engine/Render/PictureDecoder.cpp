/*
 * Decodes pictures on worker threads and tells from a PNG's chunks whether the file is complete.
 * Whole pictures and bands both become tasks in one queue under one mutex. The first task starts
 * the workers, which take tasks from the front and run them without the lock. The destructor
 * empties the queue, wakes the workers and joins them.
 */
#include "Engine/Render/PictureDecoder.h"

#include "Engine/Render/PictureBands.h"
#include "Engine/Render/PngRows.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and check sum
constexpr std::size_t kHeaderData = 13;
// Enough to keep a scene's pictures side by side, and to leave cores to the rest of the game.
constexpr unsigned kMostWorkers = 4;

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened before its shift: promoted to a signed int, a first byte of 0x80 or
    // more would not fit after moving 24 bits.
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The type follows the four bytes of length, so the caller must know that eight bytes are there.
bool isChunk(std::span<const std::uint8_t> bytes, std::size_t at, const char* type) {
    return std::memcmp(&bytes[at + 4], type, 4) == 0;
}

}  // namespace

PictureDecoder& PictureDecoder::shared() {
    static PictureDecoder decoder;
    return decoder;
}

std::optional<PictureDecoder::Size> PictureDecoder::wholePngSize(std::span<const std::uint8_t> bytes,
                                                                 int maxSide) {
    const std::size_t first = kPngSignature.size();
    // The length is tested first because the other tests read at fixed places: 8 + 12 + 13 makes
    // at least 33 bytes.
    if (bytes.size() < first + kChunkFrame + kHeaderData ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) ||
        !isChunk(bytes, first, "IHDR") || bigEndian(bytes, first) != kHeaderData)
        return std::nullopt;

    // A file that was cut short must fail at once, as it would have without this.
    for (std::size_t at = first; bytes.size() - at >= kChunkFrame;) {
        const std::size_t length = bigEndian(bytes, at);
        // The loop condition ensures that the subtraction cannot wrap, whereas adding a huge
        // length to `at` could.
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        if (isChunk(bytes, at, "IEND")) {
            const std::uint32_t width = bigEndian(bytes, first + 8), height = bigEndian(bytes, first + 12);
            const auto side = static_cast<std::uint32_t>(maxSide);
            // Compared while unsigned, so that a side too large for an int is refused before the
            // cast.
            if (width == 0 || height == 0 || width > side || height > side) return std::nullopt;
            return Size{static_cast<int>(width), static_cast<int>(height)};
        }
        // From the header at 8, with 13 bytes of data, this steps to 33.
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss it.
        isEnding_ = true;
        // Destroying a whole picture's task unrun breaks its promise: `get` on its future then
        // throws instead of giving an empty result.
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::future<std::optional<Image>> PictureDecoder::decode(std::vector<std::uint8_t> bytes, std::string name) {
    // Shared, since a queued task must be copyable.
    auto task = std::make_shared<std::packaged_task<std::optional<Image>()>>(
        [bytes = std::move(bytes), name = std::move(name)] { return Image::decode(bytes, name); });
    auto result = task->get_future();
    run([task] { (*task)(); });
    return result;
}

std::shared_ptr<PictureBands> PictureDecoder::decodeInBands(std::unique_ptr<PngRows> rows, std::string name) {
    // A few bands at a time are short work, and the card waits for them: they go before whole pictures.
    return PictureBands::start(std::move(rows), std::move(name),
                               [this](std::function<void()> task) { run(std::move(task), /*urgent=*/true); });
}

void PictureDecoder::run(std::function<void()> task, bool urgent) {
    {
        const std::scoped_lock lock(mutex_);
        // Of two urgent tasks that wait, the later one runs first.
        if (urgent)
            waiting_.push_front(std::move(task));
        else
            waiting_.push_back(std::move(task));
        if (workers_.empty()) {
            // Half the cores, from 1 to 4: 6 give 3 workers and 16 give 4. An unknown count is
            // reported as 0 and gives 1.
            const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
            for (unsigned i = 0; i < count; ++i)
                workers_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
}

void PictureDecoder::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return isEnding_ || !waiting_.empty(); });
            // Tested before the queue, so ending wins over waiting tasks.
            if (isEnding_) break;
            task = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // Run outside the lock, or the workers would decode one after another.
        task();
    }
    Image::endDecodingThread();
}

}  // namespace engine
