/*
 * Pins down the edge cases of the toolkit's small value helpers: pausable timers, the polygon
 * test, rounding down to a multiple, and the random ranges. Tests that depend on engine time or
 * random draws create a device first and drive it by hand, so results do not depend on the wall
 * clock. The rest call static helpers directly and compare exact results.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/util/KFTimerCollection.h"
#include "toolkit/util/MathUtils.h"
#include "toolkit/util/MinMaxFloatPair.h"
#include "toolkit/util/MinMaxIntPair.h"

namespace Kettleforge {
namespace {

TEST(KFTimerTest, APausedTimerStandsStillAndResumedReadsTheEngineClocks) {
    platform::Device device;
    KFTimer& timer = KFTimerCollection::Instance()->GetTimer(4);
    EXPECT_EQ(&timer, &KFTimerCollection::Instance()->GetTimer(4));
    EXPECT_EQ(timer.ClockId(), 4);

    std::vector<std::pair<int32_t, bool>> notes;
    KFTimer::OnTimerPauseStateChanged->Add([&](int32_t id, bool paused) { notes.emplace_back(id, paused); });

    device.Advance(10.0);
    timer.SetIsPaused(true);
    // The repeated pause must not raise a second notification: the list at the end holds one pause
    // and one resume.
    timer.SetIsPaused(true);
    device.Advance(5.0);
    // The clock stays at the 10 seconds reached when the pause began, although the device has
    // moved on to 15.
    EXPECT_FLOAT_EQ(timer.time(), 10.0f);
    EXPECT_FLOAT_EQ(timer.realtimeSinceStartup(), 10.0f);
    EXPECT_EQ(timer.deltaTime(), 0.0f);
    EXPECT_EQ(timer.smoothDeltaTime(), 0.0f);

    timer.SetIsPaused(false);
    // Resuming jumps to the engine's 15 seconds; the paused 5 seconds are not subtracted.
    EXPECT_FLOAT_EQ(timer.time(), 15.0f);
    EXPECT_FLOAT_EQ(timer.deltaTime(), static_cast<float>(1.0 / 72)) << "the last frame's delta";
    EXPECT_EQ(notes, (std::vector<std::pair<int32_t, bool>>{{4, true}, {4, false}}));
}

TEST(MathUtilsTest, PointInPolygon) {
    const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A "U": the notch between x 1..2 above y 1 is outside though inside the bounding box.
    const std::vector<glm::vec2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    struct Case {
        const std::vector<glm::vec2>* polygon;
        glm::vec2 p;
        bool inside;
    };
    // A polygon without points contains nothing, not even the origin.
    const std::vector<glm::vec2> none;
    const Case cases[] = {
        {&square, {0.5f, 0.5f}, true}, {&square, {1.5f, 0.5f}, false}, {&square, {0.5f, -0.1f}, false},
        {&u, {0.5f, 2.5f}, true},      {&u, {1.5f, 2.5f}, false},      {&u, {1.5f, 0.5f}, true},
        {&none, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(MathUtils::IsPointInPolygon(c.p, *c.polygon), c.inside);
    }
}

TEST(MathUtilsTest, QuantizeFloatToIntGoesDownToAMultiple) {
    EXPECT_EQ(MathUtils::QuantizeFloatToInt(7.9f, 5), 5);
    // Rounding goes toward negative infinity: -0.1 / 5 is -0.02, which floors to -1 and gives -5.
    // Cutting off the fraction would give 0.
    EXPECT_EQ(MathUtils::QuantizeFloatToInt(-0.1f, 5), -5);
    EXPECT_EQ(MathUtils::QuantizeFloatToInt(10.0f, 5), 10);
    // A value too large for 32 bits is held at the int32 maximum, which is itself no multiple of
    // 5.
    EXPECT_EQ(MathUtils::QuantizeFloatToInt(1e20f, 5), 2147483647);
    platform::testing::LogCapture log;
    // A zero quantity has no multiples to round to, so the answer is 0 along with a logged error.
    EXPECT_EQ(MathUtils::QuantizeFloatToInt(7.0f, 0), 0);
    EXPECT_TRUE(log.ContainsPrefix("QuantizeFloatToInt needs a positive quantity"));
}

TEST(MinMaxPairTest, RandomValuesStayInTheirRanges) {
    platform::Device device;
    // A fixed seed keeps the draws the same from run to run.
    platform::Random::InitState(7);
    EXPECT_EQ(MinMaxIntPair(3, 3).RandomValue(), 3);
    EXPECT_EQ(MinMaxIntPair(5, 3).RandomValue(), 5);
    std::set<int32_t> ints;
    for (int i = 0; i < 200; ++i) {
        ints.insert(MinMaxIntPair(3, 5).RandomValue());
    }
    // The set must hold both 3 and 4 and never 5, which shows that the upper bound is exclusive
    // and that each allowed value does turn up.
    EXPECT_EQ(ints, (std::set<int32_t>{3, 4}));

    EXPECT_EQ(MinMaxFloatPair(2.5f, 2.5f).RandomValue(), 2.5f);
    for (int i = 0; i < 200; ++i) {
        float value = MinMaxFloatPair(1.0f, 2.0f).RandomValue();
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 2.0f);
    }
    EXPECT_EQ(MinMaxFloatPair(1.5f, 3.0f).ToString(), "[MinMaxFloatPair Min: 1.5; Max: 3]");
    EXPECT_EQ(MinMaxIntPair(-2, 9).ToString(), "[MinMaxIntPair Min: -2; Max: 9]");
}

}  // namespace
}  // namespace Kettleforge
