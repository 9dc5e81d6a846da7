#pragma once

#include "Engine/Base/Object.h"

namespace zqLib {

/// The game's random numbers. Every `ZQRand` draws from one process-wide 48-bit generator, which any
/// thread may use. Building one has the generator seeded anew from the engine's clock.
class ZQRand : public engine::Object {
public:
    ZQRand();

    /// Starts the sequence of the given seed.
    void seed(long value);

    /// From 0 to 2^31 - 1.
    int nextInt();
    /// From 0 to `count` - 1; 0 when the count is not positive.
    int nextInt(int count);
    /// From `low` to `high`, both included; `low` when that range is empty.
    int nextInt(int low, int high);
    /// From `low` up to, but not including, `high`.
    float nextFloat(float low, float high);
    bool nextBool();
};

extern ZQRand randTool;

}  // namespace zqLib
