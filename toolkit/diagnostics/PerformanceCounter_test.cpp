/*
 * Drives counters on simulated devices, stepping frames of chosen lengths and checking what
 * reaches the announcement event. The fixture makes its device the current one, subscribes to that
 * device's event and stores every announcement in order, so a test can look at each by index. The
 * last test covers the frame-rate setup component in the same way.
 */
#include "toolkit/diagnostics/PerformanceCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/diagnostics/MobileAppEnvSetup.h"

namespace Kettleforge {
namespace {

struct Announcement {
    float current;
    float average;
    float slowest;
};

class PerformanceCounterTest : public ::testing::Test {
protected:
    PerformanceCounterTest() : scope(&device) {
        PerformanceCounter::OnTimer().Add([this](float current, float average, float slowest) {
            announcements.push_back({current, average, slowest});
        });
    }

    // The holder stays inactive until both fields are written, so the counter cannot start with
    // its default settings.
    PerformanceCounter* MakeCounter(float frequency, int32_t window = 30) {
        platform::Entity* holder = platform::Entity::Create("Counter");
        holder->SetActive(false);
        auto* counter = holder->AddComponent<PerformanceCounter>();
        counter->Frequency = frequency;
        counter->movingAverageWindow = window;
        holder->SetActive(true);
        return counter;
    }

    // Steps frames of `frameSeconds` until `count` announcements have come.
    void StepUntil(size_t count, double frameSeconds) {
        // The frame limit turns a counter that never announces into a failed assertion instead of
        // an endless loop.
        for (int frame = 0; frame < 100000 && announcements.size() < count; ++frame) {
            device.Step(frameSeconds);
        }
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(announcements.size(), count);
    }

    // Declared before the scope, which takes its address and must be destroyed first.
    platform::Device device;
    platform::DeviceScope scope;
    platform::testing::LogCapture log;
    std::vector<Announcement> announcements;
};

TEST_F(PerformanceCounterTest, SeventyTwoFramesInARealSecondGiveSeventyTwo) {
    MakeCounter(1.0f);
    // One and a half seconds pass the one-second interval once, and leave half a second at 72
    // already inside the second interval.
    device.Advance(1.5, 72);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_FLOAT_EQ(announcements[0].current, 72.0f);
    // The second interval mixes both rates, so its value is not checked.
    StepUntil(3, 1.0 / 30);  // the third interval runs at 30 frames a second throughout
    EXPECT_NEAR(announcements[2].current, 30.0f, 0.01f);
}

TEST_F(PerformanceCounterTest, TheAverageIsTakenOnEveryWholeWindow) {
    // 0.1 equals the minimum, so the frequency is accepted as it is and no warning is due.
    PerformanceCounter* counter = MakeCounter(0.1f, 30);
    StepUntil(30, 1.0 / 72);  // thirty measurements at 72 frames a second
    StepUntil(60, 1.0 / 36);  // thirty more at 36
    // Announcements 1 to 29 come before any window is complete and carry the initial 0.
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ(announcements[i].average, 0.0f) << "announcement " << i + 1;
    }
    EXPECT_NEAR(announcements[29].average, 72.0f, 0.01f);
    // Between two complete windows the last average is repeated unchanged.
    for (size_t i = 30; i < 59; ++i) {
        EXPECT_EQ(announcements[i].average, announcements[29].average) << "announcement " << i + 1;
    }
    // If the sum were not cleared after the first window, this would be (30 * 72 + 30 * 36) / 30 =
    // 108.
    EXPECT_NEAR(announcements[59].average, 36.0f, 0.01f) << "the second window alone";
    EXPECT_EQ(counter->numIterations, 60.0f);
}

TEST_F(PerformanceCounterTest, ATooShortFrequencyIsRaisedWithAWarningBeforeTheFirstMeasurement) {
    PerformanceCounter* counter = MakeCounter(0.05f);
    // One frame is enough for Start to run, which corrects the frequency before any interval has
    // ended.
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(counter->Frequency, 0.1f);
    EXPECT_THAT(log.Texts(),
                ::testing::ElementsAre("Calculating FPS < 1/10th of a second is silly! Setting to 0.1f"));
    device.Advance(0.08, 100);
    EXPECT_TRUE(announcements.empty()) << "not after 0.05 s";
    // The two advances add up to 0.13 s, which is past one interval of 0.1 s but short of a second
    // one.
    device.Advance(0.05, 100);
    EXPECT_EQ(announcements.size(), 1u);
}

TEST_F(PerformanceCounterTest, AWindowBelowOneIsTakenAsOneWithAWarning) {
    PerformanceCounter* counter = MakeCounter(0.5f, 0);
    // Two intervals of 0.5 s fit into 1.1 s, hence two announcements.
    device.Advance(1.1, 50);
    EXPECT_EQ(counter->movingAverageWindow, 1);
    EXPECT_EQ(log.Count("PerformanceCounter: a moving average window of 0 measurements is taken as 1"), 1);
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_NEAR(announcements[0].average, 50.0f, 0.01f) << "every measurement is a whole window";
}

TEST_F(PerformanceCounterTest, TheSlowestFrameIsThatSinceTheLastAnnouncement) {
    MakeCounter(1.0f);
    // Ten short frames take about 0.14 s; with the hitch that makes 0.39 s, so the interval ends
    // during the following second.
    device.StepFrames(10, 1.0 / 72);
    device.Step(0.25);  // a hitch before the first announcement
    device.Advance(1.0, 72);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_FLOAT_EQ(announcements[0].slowest, 0.25f);
    device.Advance(1.0, 72);
    ASSERT_EQ(announcements.size(), 2u);
    // The hitch belonged to the first interval, and the reset after that announcement keeps it out
    // of this one.
    EXPECT_NEAR(announcements[1].slowest, 1.0f / 72, 1e-6f);
}

TEST_F(PerformanceCounterTest, TheCountersOfTwoDevicesAnnounceApart) {
    platform::Device other;
    int otherAnnouncements = 0;
    // Run makes the other device current for its body, so both the subscription and the new
    // counter belong to that device.
    other.Run([&] {
        PerformanceCounter::OnTimer().Add([&](float, float, float) { ++otherAnnouncements; });
        platform::Entity::Create("Other")->AddComponent<PerformanceCounter>();
    });
    MakeCounter(1.0f);
    // Only the fixture's device moves on here; the other one's clock stands still until it is
    // advanced itself.
    device.Advance(1.5);
    EXPECT_EQ(announcements.size(), 1u);
    EXPECT_EQ(otherAnnouncements, 0);
    other.Advance(1.5);
    EXPECT_EQ(otherAnnouncements, 1);
    EXPECT_EQ(announcements.size(), 1u);
}

TEST(MobileAppEnvSetupTest, AsksForSixtyFramesASecondWithoutVerticalSync) {
    platform::Device device;
    device.Run([] { platform::Entity::Create("Setup")->AddComponent<MobileAppEnvSetup>(); });
    // Adding the component changes nothing yet: the settings are written in Start, which runs with
    // the first frame.
    EXPECT_EQ(device.Application().targetFrameRate, -1) << "not before its scene starts";
    device.StepFrames(1);
    EXPECT_EQ(device.Application().targetFrameRate, 60);
    EXPECT_EQ(device.Application().vSyncCount, 0);
}

}  // namespace
}  // namespace Kettleforge
