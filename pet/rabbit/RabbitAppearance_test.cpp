/*
 * Checks that looks repeat by seed and that the seed search wraps, takes the first match and
 * reports failure. Expected skins come from the code's own first draw, so the tests pin relations
 * between seeds and not particular looks.
 */
#include "pet/rabbit/RabbitAppearance.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessel {
namespace {

bool SameLook(const RabbitAppearance& a, const RabbitAppearance& b) {
    return a.MaterialID == b.MaterialID && a.BlendShapeWeights == b.BlendShapeWeights;
}

TEST(RabbitAppearance, ASeedAndItsNegationLookAlikeAndTheSmallestSeedLooksLikeTheLargest) {
    // The smallest int32 has no positive counterpart, so the generator substitutes the largest
    // one; negating it as the loop below does would overflow.
    EXPECT_TRUE(SameLook(RabbitAppearance::RandomAppearance(std::numeric_limits<int32_t>::min()),
                         RabbitAppearance::RandomAppearance(std::numeric_limits<int32_t>::max())));
    // 161803398 equals the generator's starting constant, so its seeding begins from 0, and
    // 161803399 makes it begin from -1.
    for (int32_t seed : {1, 42, 161803398, 161803399, 1634154402, 2147483647}) {
        SCOPED_TRACE(seed);
        EXPECT_TRUE(
            SameLook(RabbitAppearance::RandomAppearance(seed), RabbitAppearance::RandomAppearance(-seed)));
        EXPECT_TRUE(SameLook(RabbitAppearance::TemporaryRandomAppearance(seed),
                             RabbitAppearance::TemporaryRandomAppearance(-seed)));
        EXPECT_TRUE(RabbitAppearance::RandomSkinsMatch(seed, seed));
        EXPECT_TRUE(RabbitAppearance::RandomSkinsMatch(seed, -seed));
    }
    const RabbitAppearance temporary = RabbitAppearance::TemporaryRandomAppearance(7);
    EXPECT_GE(temporary.MaterialID, 12);
    EXPECT_LE(temporary.MaterialID, 27);
}

// Seeds whose regular skin is the given one, found by scanning from `from`.
int32_t SeedWithSkin(int32_t skin, int32_t from = 0) {
    // There is no upper bound: the scan ends only when a seed fits, so skin must lie in 0 to 11.
    for (int32_t seed = from;; ++seed) {
        if (RabbitAppearance::ValueForSeed(seed, RabbitAppearance::REGULAR_MATERIAL_SIZE) == skin) {
            return seed;
        }
    }
}

TEST(RabbitAppearance, TheNextSkinWrapsAtBothEndsAndComesFromTheCandidatesAboveHalfTheSeed) {
    struct Case {
        int32_t skin;
        int32_t direction;
        int32_t expected;
    };
    for (const Case& c : {Case{11, +1, 0}, Case{0, -1, 11}, Case{5, +1, 6}, Case{5, -1, 4}}) {
        // Gives each case its own trace number: 111, -1, 51 and 49.
        SCOPED_TRACE(c.skin * 10 + c.direction);
        const int32_t current = SeedWithSkin(c.skin, 1000);
        int32_t found = -1;
        ASSERT_TRUE(RabbitAppearance::GetSeedThatProducesNextValue(current, c.direction, 12, found));
        EXPECT_EQ(RabbitAppearance::ValueForSeed(found, 12), c.expected);
        EXPECT_GE(found, current / 2 + 1);
        EXPECT_LE(found, current / 2 + 99);
        // Candidates are tried upward, so no smaller one in the range may also fit.
        for (int32_t earlier = current / 2 + 1; earlier < found; ++earlier) {
            EXPECT_NE(RabbitAppearance::ValueForSeed(earlier, 12), c.expected) << "the first candidate wins";
        }
    }
    // Negative seeds halve toward zero.
    int32_t found = 0;
    // -1001 / 2 is -500, which makes the range -499 to -401.
    ASSERT_TRUE(RabbitAppearance::GetSeedThatProducesNextValue(-1001, +1, 12, found));
    EXPECT_GE(found, -1001 / 2 + 1);
    EXPECT_LE(found, -1001 / 2 + 99);
}

TEST(RabbitAppearance, WhenNoCandidateFitsTheSeedIsOneAndTheAnswerFalse) {
    // With a set of 1000 values, 99 candidates rarely hit the one target: scan for a seed where none does.
    constexpr int32_t kSet = 1000;
    int32_t unlucky = -1;
    // If draws spread evenly, one seed's 99 candidates all miss with a chance of about 0.999 to
    // the 99th power, or 0.9, so the scan should end early.
    for (int32_t seed = 2; seed < 100000 && unlucky < 0; ++seed) {
        // The same wrap as in the search for a step of +1: 999 is followed by 0.
        const int32_t target = (RabbitAppearance::ValueForSeed(seed, kSet) + 1) % kSet;
        bool any = false;
        for (int32_t candidate = seed / 2 + 1; candidate <= seed / 2 + 99 && !any; ++candidate) {
            any = RabbitAppearance::ValueForSeed(candidate, kSet) == target;
        }
        if (!any) {
            unlucky = seed;
        }
    }
    ASSERT_GE(unlucky, 0);
    // Neither a plausible result nor the fallback, so the last check proves that a failed search
    // writes 1.
    int32_t found = 77;
    EXPECT_FALSE(RabbitAppearance::GetSeedThatProducesNextValue(unlucky, +1, kSet, found));
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace tessel
