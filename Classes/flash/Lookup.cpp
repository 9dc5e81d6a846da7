/*
 * Passes failed look-ups to a single observer, and holds them back while any `OptionalLookup`
 * lives.
 */
#include "flash/Lookup.h"

#include <utility>

namespace flash {

namespace {

std::function<void(const LookupMiss&)> missObserver;
// A count rather than a flag, so the end of an inner scope leaves an outer one in force.
int optionalDepth = 0;

}  // namespace

void setLookupMissObserver(std::function<void(const LookupMiss&)> observer) {
    missObserver = std::move(observer);
}

void reportLookupMiss(const LookupMiss& miss) {
    if (missObserver && optionalDepth == 0) missObserver(miss);
}

OptionalLookup::OptionalLookup() {
    ++optionalDepth;
}

OptionalLookup::~OptionalLookup() {
    --optionalDepth;
}

}  // namespace flash
