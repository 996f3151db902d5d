/*
 * Follows four rings along a simulated clock and checks when each appears, how far it has shrunk
 * and what stopping leaves behind. Four rings and a three-second pulse put the starts at 0, 0.75,
 * 1.5 and 2.25 seconds, with the first ring due again at 3.0.
 */
#include "pet/phone/AnimatedRings.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"

namespace Brightwarp::UI {
namespace {

class AnimatedRingsTest : public ::testing::Test {
protected:
    AnimatedRingsTest() {
        platform::Entity* object = platform::Entity::Create("Rings");
        rings = object->AddComponent<AnimatedRings>();
        for (int i = 0; i < 4; ++i) {
            auto* ring = platform::Entity::Create("Ring", object)->AddComponent<platform::ui::Image>();
            // Hidden at first, so Shown counts just the rings whose pulse has switched them on.
            ring->entity()->SetActive(false);
            images.push_back(ring);
            rings->Rings.emplace_back(ring);
        }
        rings->RingColors = {platform::Color(1, 0, 0, 1), platform::Color(0, 1, 0, 1)};
    }
    int Shown() const {
        int count = 0;
        for (platform::ui::Image* ring : images) {
            count += ring->entity()->ActiveSelf();
        }
        return count;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    AnimatedRings* rings = nullptr;
    std::vector<platform::ui::Image*> images;
};

TEST_F(AnimatedRingsTest, FourRingsStartEvery0_75SecondsEachShrinkingFrom2_5OverThreeSeconds) {
    const platform::Color blue(0, 0, 1, 1);
    rings->AnimateRings(blue);
    // The first ring starts inside the call itself, before any time passes.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FLOAT_EQ(images[0]->entity()->LocalScale().x, 2.5f);
    EXPECT_EQ(images[0]->GetColor(), blue) << "every colour became the base colour";
    rings->AnimateRings(platform::Color(1, 1, 1, 1));
    EXPECT_EQ(rings->RingColors[0], blue) << "a second start is ignored";
    device.Advance(0.70);
    EXPECT_EQ(Shown(), 1);
    device.Advance(0.10);
    EXPECT_EQ(Shown(), 2);
    const float shrinking = images[0]->entity()->LocalScale().x;
    EXPECT_LT(shrinking, 2.5f);
    EXPECT_GT(shrinking, 1.0f);
    // The clock is now at 2.3, just past the fourth start at 2.25.
    device.Advance(1.5);
    EXPECT_EQ(Shown(), 4);
    // Now at 3.05: the first ring is 0.05 seconds into its second pulse, so its scale is back near
    // 2.5.
    device.Advance(0.75);
    EXPECT_EQ(Shown(), 4);
    EXPECT_GT(images[0]->entity()->LocalScale().x, 2.3f) << "the first ring's pulse ended and its next began";
}

TEST_F(AnimatedRingsTest, StoppingLeavesAShownRingShownAtItsOwnSize) {
    rings->AnimateRings(platform::Color(0, 0, 1, 1));
    // Only the starts at 0 and 0.75 have happened by now.
    device.Advance(1.0);
    rings->StopAnimateRings();
    EXPECT_FALSE(rings->ringsAnimating);
    EXPECT_EQ(Shown(), 2);
    for (platform::ui::Image* ring : images) {
        EXPECT_FLOAT_EQ(ring->entity()->LocalScale().x, 1.0f);
    }
    // Long enough for both running pulses to have ended and for further rings to have started, had
    // stopping left anything alive.
    device.Advance(4.0);
    EXPECT_EQ(Shown(), 2) << "no tween hides them and no new ring starts";
}

}  // namespace
}  // namespace Brightwarp::UI
