#include "games/checkers/Perft.h"

#include <gtest/gtest.h>

namespace Checkers {
namespace {

// Published English-draughts perft figures from the start position.
const uint64_t kPublished[] = {7, 49, 302, 1469, 7361, 36768, 179740};

TEST(Perft, FromStartMatchesPublishedCountsToDepthSix) {
    for (int depth = 1; depth <= 6; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(Perft::FromStart(depth), kPublished[depth - 1]);
    }
}

// The deepest figure on its own, so the test runner can run it beside the others.
TEST(Perft, FromStartMatchesPublishedCountAtDepthSeven) {
    EXPECT_EQ(Perft::FromStart(7), kPublished[6]);
}

}  // namespace
}  // namespace Checkers
