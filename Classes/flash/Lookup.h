#pragma once

#include <functional>
#include <string>

namespace flash {

/// A named part that was asked for and that the document does not hold.
struct LookupMiss {
    std::string document;  ///< file name, or empty for a node outside any document
    std::string timeline;  ///< instance name of the node that was asked
    std::string name;
};

/// Tells `observer` of every by-name look-up that finds nothing, cached misses included. An empty
/// function ends that. Tests use it to notice content that a screen needs and lacks.
void setLookupMissObserver(std::function<void(const LookupMiss&)> observer);

/// Passes a miss to the observer, unless the look-up was optional.
void reportLookupMiss(const LookupMiss& miss);

/// While one of these lives, look-ups are probes for parts that may rightly be absent, and their
/// misses are not reported.
class OptionalLookup {
public:
    OptionalLookup();
    OptionalLookup(const OptionalLookup&) = delete;
    OptionalLookup& operator=(const OptionalLookup&) = delete;
    ~OptionalLookup();
};

}  // namespace flash
