/*
 * Order statistics over recorded values, each taken from a copy so that the samples keep their
 * order.
 */
#include "Tests/Bench/Samples.h"

#include <algorithm>
#include <cmath>

namespace bench {

double Samples::quantile(double share) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // Ten samples at a share of 0.5 give rank 5 and index 4.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(index));
    return sorted[index];
}

double Samples::largest() const {
    return values_.empty() ? 0 : std::ranges::max(values_);
}

}  // namespace bench
