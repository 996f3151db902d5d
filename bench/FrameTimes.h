#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessel::bench {

// The value below which the given fraction of the values lie (0.5: the median).
inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

}  // namespace tessel::bench
