/*
 * Checks how the meter spreads its value over four rings and eases towards a target, and how the
 * orientation resizer picks its offsets. Both build entities on a simulated device and switch them
 * on only after wiring, so that the enabling code finds its references and offsets set.
 */
#include "pet/phone/MultiStepConcentricMeter.h"

#include <gtest/gtest.h>

#include <vector>

#include "pet/phone/RectTransformOrientationResizer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/FillRing.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

class MeterTest : public ::testing::Test {
protected:
    MeterTest() {
        platform::Entity* object = platform::Entity::Create("Meter");
        // OnEnable redraws the rings, so the object stays off until all four are in the meter's
        // list.
        object->SetActive(false);
        meter = object->AddComponent<MultiStepConcentricMeter>();
        for (int i = 0; i < 4; ++i) {
            platform::Entity* ringObject = platform::Entity::Create("Step", object);
            ringObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(
                {100.0f + 20 * i, 100.0f + 20 * i});
            rings.push_back(ringObject->AddComponent<platform::ui::FillRing>());
            meter->TrackingProgressTargets.emplace_back(rings.back());
        }
        object->SetActive(true);
    }
    std::vector<int> Percents() const {
        std::vector<int> percents;
        for (platform::ui::FillRing* ring : rings) {
            percents.push_back(ring->FillPercent());
        }
        return percents;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    MultiStepConcentricMeter* meter = nullptr;
    std::vector<platform::ui::FillRing*> rings;
};

TEST_F(MeterTest, TheRingsFillOneAfterAnother) {
    EXPECT_EQ(Percents(), (std::vector<int>{0, 0, 0, 0})) << "empty when enabled";
    // Writing the shown value directly skips the easing. At 0.625 the third ring, which covers 0.5
    // to 0.75, is half full: (1 - 0.125 / 0.25) * 100 = 50.
    meter->currentVisibleFillPercent = 0.625f;
    meter->RedrawRings();
    EXPECT_EQ(Percents(), (std::vector<int>{100, 100, 50, 0}));
    meter->currentVisibleFillPercent = 1.0f;
    meter->RedrawRings();
    EXPECT_EQ(Percents(), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(MeterTest, TheShownFillEasesTowardsItsTargetAndSnapsToItWhenNearlyThere) {
    meter->SetFillPercent(1.0f);
    EXPECT_FLOAT_EQ(meter->fillSpeed, 2.5f);
    EXPECT_FLOAT_EQ(meter->fillPercent(), 1.0f);
    EXPECT_FLOAT_EQ(meter->currentVisibleFillPercent, 0.0f);
    float last = 0;
    for (int step = 0; step < 10; ++step) {
        device.Advance(0.1);
        // The shown value must not fall on the way up; a step may leave it unchanged.
        EXPECT_GE(meter->currentVisibleFillPercent, last);
        last = meter->currentVisibleFillPercent;
    }
    EXPECT_GT(last, 0.5f);
    // Together with the first second this passes the 2.5 seconds in which lerpDelta reaches 1, so
    // the snap to the target must have happened.
    device.Advance(4.0);
    EXPECT_FLOAT_EQ(meter->currentVisibleFillPercent, 1.0f);
    EXPECT_FLOAT_EQ(meter->lerpDelta, 0.0f);
    EXPECT_EQ(Percents(), (std::vector<int>{100, 100, 100, 100}));

    // A marker value: an accepted call would reset it to 0, so finding 0.3 afterwards proves the
    // early return.
    meter->lerpDelta = 0.3f;
    meter->SetFillPercent(1.0f);
    EXPECT_FLOAT_EQ(meter->lerpDelta, 0.3f) << "an equal value is ignored";
}

// An edge-offset rectangle on a screen the test turns.
TEST(OrientationResizer, UprightTakesThePortraitOffsetsAndSquareOrWideTheLandscapeOnes) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* eye = platform::Entity::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    platform::Entity* screen = platform::Entity::Create("Screen");
    auto* screenRect = screen->AddComponent<platform::ui::RectTransform>();
    screenRect->SetSizeDelta({1280, 720});
    platform::Entity* object = platform::Entity::Create("Panel", screen);
    object->SetActive(false);
    auto* rect = object->AddComponent<platform::ui::RectTransform>();
    // Anchored to the parent's opposite corners, so the offsets are distances from its edges: in
    // landscape 400 in from the left and, as -400, 400 in from the right.
    rect->SetAnchors({0, 0}, {1, 1});
    auto* resizer = object->AddComponent<RectTransformOrientationResizer>();
    resizer->OffsetMaxPortrait = {-20, -200};
    resizer->OffsetMinPortrait = {20, 300};
    resizer->OffsetMaxLandscape = {-400, -40};
    resizer->OffsetMinLandscape = {400, 60};
    object->SetActive(true);
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(400, 60)) << "laid out when enabled";
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-400, -40));

    struct Turn {
        int width;
        int height;
        glm::vec2 min;
        glm::vec2 max;
    };
    // 720 by 1280 is upright. 1000 by 1000 is neither taller nor wider and expects the landscape
    // offsets; coming after the portrait turn, it also proves the change back.
    const Turn turns[] = {{720, 1280, {20, 300}, {-20, -200}}, {1000, 1000, {400, 60}, {-400, -40}}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.width);
        platform::Screen::SetSize(turn.width, turn.height);
        // The parent rectangle is resized along with the screen, so both have the same shape when
        // the offsets are read.
        screenRect->SetSizeDelta({static_cast<float>(turn.width), static_cast<float>(turn.height)});
        EXPECT_EQ(rect->OffsetMin(), turn.min);
        EXPECT_EQ(rect->OffsetMax(), turn.max);
    }
}

}  // namespace
}  // namespace tessel
