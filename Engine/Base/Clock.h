#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The one source of frame time, calendar time and random seeds. Any thread may read it.
///
/// It follows the system's clocks until `freeze` is called. From then on it moves only by `advance`, and
/// the seeds are the same in every run.
class Clock {
public:
    static constexpr std::int64_t kDefaultFrozenTime = 1'780'000'000'000;  // a day in May 2026

    static Clock& shared();

    /// Seconds since some moment in the past; never goes back.
    double seconds() const;
    /// Calendar time since 1970.
    std::int64_t epochMilliseconds() const;
    std::int64_t epochSeconds() const { return epochMilliseconds() / 1000; }
    /// A seed for a random generator, a different one at each call. Not for secrets.
    std::uint64_t nextSeed();

    void freeze(std::int64_t epochMilliseconds = kDefaultFrozenTime, std::uint64_t seed = 1);
    void advance(double seconds);
    /// Follows the system's clocks again.
    void thaw();
    bool isFrozen() const { return frozen_; }

private:
    Clock();

    std::atomic<bool> frozen_{false};
    std::atomic<std::int64_t> frozenAtMilliseconds_{0};
    std::atomic<std::int64_t> advancedNanoseconds_{0};
    std::atomic<std::uint64_t> seedState_{0};
};

}  // namespace engine
