/*
 * Pins down the edge rules of Rect and the rounding, clamping and contrast of the colour types.
 * Many cases sit exactly on a boundary, so a changed comparison or rounding mode shows up here.
 */
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

#include "platform/math/Color.h"

namespace platform {
namespace {

TEST(Rect, ContainsIsHalfOpenAndOverlapsIgnoresTouchingEdges) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 4.99f}));
    // The far edges are excluded, so a point shared by two adjoining rectangles belongs to just
    // one of them.
    EXPECT_FALSE(r.Contains({10, 0}));
    EXPECT_FALSE(r.Contains({5, 5}));
    EXPECT_FALSE(r.Contains({-0.01f, 1}));
    EXPECT_EQ(r.Center(), glm::vec2(5, 2.5f));

    // Covers 0 to 10 in x, but is drawn from its right edge.
    Rect inverse(10, 0, -10, 5);
    EXPECT_FALSE(inverse.Contains({5, 1}));
    EXPECT_TRUE(inverse.Contains({5, 1}, true));
    EXPECT_EQ(inverse.MinX(), 0);
    EXPECT_EQ(inverse.MaxX(), 10);

    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(0, 5, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(15, 0, -4, 5)));
    // Flipped, this one covers 9 to 15 and shares 9 to 10 with r.
    EXPECT_TRUE(r.Overlaps(Rect(15, 0, -6, 5), true));
    EXPECT_EQ(Rect::FromMinMax(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(Color, ConversionsClampAndRoundHalfToEven) {
    // 0.5 * 255 is 127.5, halfway between two integers, and goes to the even 128.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToColor32(), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(2, -1, 0.5f / 255, 0).ToColor32(), Color32(255, 0, 0, 0));  // 0.5 rounds to even 0
    // 1.5 goes up to the even 2, whereas the 0.5 above went down to 0.
    EXPECT_EQ(Color(0, 0, 1.5f / 255, 0).ToColor32(), Color32(0, 0, 2, 0));
    EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));
    // Four different bytes would reveal any swapped channels.
    EXPECT_EQ(Color32::FromRgba(0x11223344).ToRgba(), 0x11223344u);
    EXPECT_EQ(Color(), Color::Clear());
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1);
    // The weight 2 is clamped to 1, so the end colour comes back exactly.
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Byte blending truncates 127.5 to 127, unlike the rounding in ToColor32.
    EXPECT_EQ(Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
}

TEST(Color, ContrastRatioRunsFromOneToTwentyOneEitherWayRound) {
    const struct {
        Color first, second;
        float ratio;
    } cases[] = {
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::White(), 1.0f},
        {Color(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f), Color::White(), 4.48f},  // just too faint
        {Color(0, 0, 1), Color::White(), 8.59f},
        {Color(2, 2, 2, 0), Color::Black(), 21.0f},  // channels clamped, alpha not looked at
    };
    // Each pair is tried in both orders, since the ratio must not depend on which colour is text
    // and which is background.
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01f) << c.ratio;
        EXPECT_NEAR(ContrastRatio(c.second, c.first), c.ratio, 0.01f) << c.ratio;
    }
}

}  // namespace
}  // namespace platform
