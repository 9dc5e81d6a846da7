/*
 * Answers either from the system's clocks or, while `frozen_` is set, from a start time plus the
 * nanoseconds that `advance` has added up. Seeds come from a separate counter, which `freeze` sets
 * to a given value and `thaw` to the system time.
 */
#include "Engine/Base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

Clock::Clock() {
    thaw();
}

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

double Clock::seconds() const {
    if (frozen_) return static_cast<double>(advancedNanoseconds_) / kNanosecondsPerSecond;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::epochMilliseconds() const {
    if (frozen_) return frozenAtMilliseconds_ + advancedNanoseconds_ / kNanosecondsPerMillisecond;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::uint64_t Clock::nextSeed() {
    // SplitMix64, so that neighbouring states give unrelated seeds.
    std::uint64_t seed = seedState_ += 0x9E3779B97F4A7C15;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EB;
    return seed ^ (seed >> 31);
}

void Clock::freeze(std::int64_t epochMilliseconds, std::uint64_t seed) {
    frozenAtMilliseconds_ = epochMilliseconds;
    advancedNanoseconds_ = 0;
    seedState_ = seed;
    // Set last, so that a thread which sees the clock newly frozen also finds the values stored
    // above.
    frozen_ = true;
}

void Clock::advance(double seconds) {
    // Whole nanoseconds add up without drift: a step of 1/60 s counts as 16,666,667.
    advancedNanoseconds_ += std::llround(seconds * kNanosecondsPerSecond);
}

void Clock::thaw() {
    frozen_ = false;
    seedState_ = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace engine
