#pragma once

#include <vector>

namespace bench {

/// Measurements of one kind, such as the milliseconds of each frame, for their order statistics.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }

    /// The value below which that share of the samples lies, by the nearest rank; 0 when there are none.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }
    double largest() const;

private:
    std::vector<double> values_;
};

}  // namespace bench
