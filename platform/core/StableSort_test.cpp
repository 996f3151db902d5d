#include "platform/core/StableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Keys with many ties, each tagged with where it started: a stable sort keeps tied keys in order.
TEST(StableSort, OrdersAsTheStandardStableSortAtEveryLength) {
    std::mt19937 random(7);
    for (int length : {0, 1, 2, 3, 8, 31, 32, 33, 64, 500}) {
        SCOPED_TRACE(length);
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < length; ++i) {
            items.emplace_back(static_cast<int>(random() % 5), i);
        }
        auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::vector<std::pair<int, int>> expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        StableSort(items.begin(), items.end(), byKey);
        EXPECT_EQ(items, expected);
    }
}

}  // namespace
}  // namespace platform
