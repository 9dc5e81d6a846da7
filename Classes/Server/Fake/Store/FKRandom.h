#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

/// A 48-bit generator with a state of its own, so that the fake server's draws and seeds leave the game's
/// sequence alone.
class FKRandom {
public:
    explicit FKRandom(std::uint64_t seed)
        : state_{kLowWord, static_cast<unsigned short>(seed),
                 static_cast<unsigned short>(seed >> kWordBits)} {}

    /// From 0 to `count` - 1. The count must be positive.
    int below(int count) { return static_cast<int>(nrand48(state_.data()) % count); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    /// Up to `count` of the candidates, in random order and none twice.
    template <class T>
    std::vector<T> pick(std::vector<T> candidates, int count) {
        std::vector<T> picked;
        while (std::ssize(picked) < count && !candidates.empty()) {
            const auto next = candidates.begin() + below(static_cast<int>(candidates.size()));
            picked.push_back(*next);
            candidates.erase(next);
        }
        return picked;
    }

private:
    static constexpr unsigned short kLowWord = 0x330E;  // as `srand48` sets it
    static constexpr int kWordBits = 16;

    std::array<unsigned short, 3> state_;
};
