/*
 * Exercises the containers and list helpers with statistical, boundary and exact-value checks.
 * Random results are tested through frequencies over many draws or through the set of outcomes
 * seen, so no fixed seed is needed. Hash codes and texts are compared with exact expected values.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/pathfinding/PriorityQueueEntry.h"
#include "toolkit/util/IListExtensions.h"
#include "toolkit/util/WeightedSet.h"

namespace tessel {
namespace {

TEST(WeightedSet, DrawsInProportionToWeights) {
    Kettleforge::WeightedSet<char> set({1, 1, 2}, {'a', 'b', 'c'});
    std::map<char, int> counts;
    for (int i = 0; i < 40000; ++i) {
        counts[*set.Pick()]++;
    }
    // With 40000 draws the standard deviation of a share is at most 0.0025, so a tolerance of 0.02
    // leaves chance failures negligible.
    EXPECT_NEAR(counts['a'] / 40000.0, 0.25, 0.02);
    EXPECT_NEAR(counts['b'] / 40000.0, 0.25, 0.02);
    EXPECT_NEAR(counts['c'] / 40000.0, 0.50, 0.02);
}

TEST(WeightedSet, ZeroWeightsMismatchAndHugeTotals) {
    EXPECT_FALSE((Kettleforge::WeightedSet<int>({0, 0}, {1, 2}).Pick()));

    // The capture starts before the mismatched set is built, so a message logged during
    // construction is seen.
    platform::testing::LogCapture capture;
    Kettleforge::WeightedSet<int> mismatched({1}, {1, 2});
    EXPECT_TRUE(mismatched.Entries().empty());
    EXPECT_FALSE(mismatched.Pick());
    EXPECT_TRUE(capture.Contains("Mismatch of weights and entries...you will have problems"));

    // 5 x total would overflow 32 bits; the heavier entry must still dominate.
    Kettleforge::WeightedSet<int> huge({2000000000, 2000000000, 1}, {1, 2, 3});
    // 2000000000 * 2 + 1 is above the 32-bit maximum of 2147483647, so the total has to be kept in
    // a wider type.
    EXPECT_EQ(huge.TotalWeight(), 4000000001LL);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(*huge.Pick());
    }
    EXPECT_TRUE(seen.count(1) && seen.count(2));
}

TEST(PriorityQueueEntry, EqualityByItemHashAndText) {
    PriorityQueueEntry<int> a(7, 1), b(7, 2), c(8, 1);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a != c);
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    // The hash starts from 17 * 23 = 391, adds the item's hash, multiplies by 23 and adds the
    // second number, in unsigned arithmetic so that overflow wraps.
    EXPECT_EQ(a.GetHashCode(), static_cast<int32_t>(23u * (391u + std::hash<int>()(7)) + 1u));
    EXPECT_EQ(a.ToString(), "[PriorityQueueEntry: Item=7,1]");

    PriorityQueueEntry<std::optional<int>> none(std::nullopt, 3), none2(std::nullopt, 4), some(1, 3);
    EXPECT_TRUE(none == none2);
    EXPECT_FALSE(none == some);
    // An empty item contributes 0: 23 * 391 + 3 = 8996.
    EXPECT_EQ(none.GetHashCode(), 23 * 391 + 3);
    EXPECT_EQ(none.ToString(), "[PriorityQueueEntry: Item=,3]");
}

TEST(Shuffle, ReachesEveryOrderAndLeavesTinyListsAlone) {
    // Shuffle draws from a generator held per device, so the device is created before the first
    // call.
    platform::Device device;
    std::vector<int> empty;
    Kettleforge::Extensions::IListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    Kettleforge::Extensions::IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20000; ++i) {
        std::vector<int> five{1, 2, 3, 4, 5};
        Kettleforge::Extensions::IListExtensions::Shuffle(five);
        orders.insert(five);
    }
    // 20000 shuffles give each of the 120 orders about 167 expected hits, so a missing order
    // points to a biased shuffle rather than to bad luck.
    EXPECT_EQ(orders.size(), 120u) << "all 5! orders must be reachable";
}

}  // namespace
}  // namespace tessel
