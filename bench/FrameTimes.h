#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tessel::bench {

// The value below which the given fraction of the values lie (0.5: the median).
inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// How long `work` takes, in milliseconds of the wall clock.
template <typename Work>
double MillisecondsOf(Work&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tessel::bench
