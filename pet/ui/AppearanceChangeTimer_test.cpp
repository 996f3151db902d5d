/*
 * Raises the rabbit's look event by hand and steps simulated time to check the ring's fill against
 * the seconds gone by. The tests also watch the tween numbers, because a leftover countdown could
 * hide behind a fill that looks right.
 */
#include "pet/ui/AppearanceChangeTimer.h"

#include <gtest/gtest.h>

#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace tessel {
namespace {

class AppearanceChangeTimerTest : public ::testing::Test {
protected:
    AppearanceChangeTimerTest() {
        platform::Entity* ring = platform::Entity::Create("Ring");
        image = ring->AddComponent<platform::ui::Image>();
        // A non-zero start shows that the 0 seen later comes from the timer being enabled.
        image->SetFillAmount(0.7f);
        timer = ring->AddComponent<AppearanceChangeTimer>();
        device.Advance(1.0 / 72.0);
    }
    void LookStarted(float seconds) { QuibblyRabbit::OnTempAppearanceChanged->Invoke(seconds); }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::Image* image = nullptr;
    AppearanceChangeTimer* timer = nullptr;
};

TEST_F(AppearanceChangeTimerTest, EmptyWhenEnabled_ThenCountsDownOverTheLook) {
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    LookStarted(30.0f);
    device.Advance(0.05);
    EXPECT_NEAR(image->FillAmount(), 1.0f, 0.01f);
    // 15.05 s of 30 have passed, leaving a fill of about 0.498.
    device.Advance(15.0);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.01f);
    device.Advance(15.1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_EQ(timer->tweenId, -1);
}

// The first countdown has the number 0 on a fresh device; it must go all the same.
TEST_F(AppearanceChangeTimerTest, ASecondLookRestartsTheRingAndEndsTheFirstCountdown) {
    LookStarted(30.0f);
    const int32_t first = timer->tweenId;
    EXPECT_EQ(first, 0);
    device.Advance(10.0);
    LookStarted(30.0f);
    EXPECT_FALSE(platform::Tweens::IsTweeningId(first));
    // The count would be 2 if the first countdown were still running beside the second.
    EXPECT_EQ(platform::Tweens::ActiveCount(), 1u);
    device.Advance(0.05);
    EXPECT_NEAR(image->FillAmount(), 1.0f, 0.01f);
    device.Advance(25.0);
    // The second look is 25.05 s old, leaving about 0.165. The first would have run out at 30 s, 5
    // s before this point.
    EXPECT_NEAR(image->FillAmount(), 5.0f / 30.0f, 0.01f) << "the ring follows the second look";
    device.Advance(5.1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(AppearanceChangeTimerTest, DisabledRingStartsNoCountdownAndIsEmptyWhenEnabledAgain) {
    LookStarted(30.0f);
    const int32_t running = timer->tweenId;
    device.Advance(1.0);
    timer->SetEnabled(false);
    LookStarted(30.0f);
    // A countdown started by the second event would have taken a new number.
    EXPECT_EQ(timer->tweenId, running);
    timer->SetEnabled(true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace tessel
