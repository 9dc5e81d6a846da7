/*
 * Logs one warning per reason with its count, then clears, so quiet sweeps log nothing.
 */
#include "LocalServer/Net/DropTally.h"

#include "Engine/Base/Log.h"

namespace localserver {

void DropTally::report() {
    for (const auto& [why, count] : counts_)
        engine::logWarning("Dropped %d connection(s) that %s", count, why.c_str());
    counts_.clear();
}

}  // namespace localserver
