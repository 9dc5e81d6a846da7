#include "ZQLib/OtherUtil/ZQRand.h"

#include "Engine/Base/Clock.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace zqLib {
namespace {

using State = std::array<unsigned short, 3>;

constexpr int kRandomBits = 31;

constinit std::mutex stateMutex;
// Seeded at the first draw rather than at once, so that a clock frozen after start-up still decides it.
constinit std::optional<State> state;

/// The state that `srand48` would set.
State stateOf(std::uint64_t seed) {
    constexpr unsigned short kLowWord = 0x330E;
    constexpr int kWordBits = 16;
    return {kLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> kWordBits)};
}

}  // namespace

ZQRand randTool;

ZQRand::ZQRand() {
    const std::scoped_lock guard(stateMutex);
    state.reset();
}

void ZQRand::seed(long value) {
    const std::scoped_lock guard(stateMutex);
    state = stateOf(value);
}

int ZQRand::nextInt() {
    const std::scoped_lock guard(stateMutex);
    if (!state) state = stateOf(engine::Clock::shared().nextSeed());
    return static_cast<int>(nrand48(state->data()));
}

int ZQRand::nextInt(int count) {
    return count > 0 ? nextInt() % count : 0;
}

int ZQRand::nextInt(int low, int high) {
    const std::int64_t count = std::int64_t{high} - low + 1;
    return count > 0 ? static_cast<int>(low + nextInt() % count) : low;
}

float ZQRand::nextFloat(float low, float high) {
    const auto value = static_cast<float>(low + (double{high} - low) * std::ldexp(nextInt(), -kRandomBits));
    return value == high ? std::nextafter(high, low) : value;  // rounding may reach the excluded end
}

bool ZQRand::nextBool() {
    return nextInt(2) != 0;
}

}  // namespace zqLib
