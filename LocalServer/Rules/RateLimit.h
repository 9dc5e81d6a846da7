#pragma once

#include <algorithm>
#include <optional>

namespace localserver {

/// Allows so many events at once, and after that one in each so many seconds, as a bucket of tokens that
/// refills at that pace.
class RateLimit {
public:
    RateLimit(double atOnce, double secondsEach)
        : atOnce_(atOnce), secondsEach_(secondsEach), tokens_(atOnce) {}

    /// Counts one event at that moment, or gives false and counts nothing when it would be one too many.
    bool take(double now) {
        if (countedAt_) tokens_ = std::min(atOnce_, tokens_ + (now - *countedAt_) / secondsEach_);
        countedAt_ = now;
        if (tokens_ < 1) return false;
        tokens_ -= 1;
        return true;
    }

private:
    double atOnce_;
    double secondsEach_;
    double tokens_;
    std::optional<double> countedAt_;
};

}  // namespace localserver
