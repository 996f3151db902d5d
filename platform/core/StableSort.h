#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

// Sorts as std::stable_sort does. Short ranges, the common case in code run every frame (the hits
// of one ray), are sorted in place by insertion, which needs no buffer and so allocates nothing.
template <typename It, typename Less>
void StableSort(It first, It last, Less less) {
    constexpr std::ptrdiff_t kInPlaceLimit = 32;
    if (std::distance(first, last) > kInPlaceLimit) {
        std::stable_sort(first, last, less);
        return;
    }
    if (first == last) {
        return;
    }
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) {
            *j = std::move(*std::prev(j));
        }
        *j = std::move(value);
    }
}

}  // namespace platform
