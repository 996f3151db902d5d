/*
 * Checks three small motion components on a simulated device: the endless swipe swing, the
 * shaker's tremble and the look-at turn. Each test builds its own entities, advances time or
 * frames, and reads the resulting local position or forward direction.
 */
#include "home/widgets/SwipeIndicatorController.h"

#include <gtest/gtest.h>

#include <memory>

#include "home/widgets/LookAtTransform.h"
#include "home/widgets/TransformShaker.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace tessel {
namespace {

using platform::Entity;

struct MotionWidgetsTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(MotionWidgetsTest, TheSwipeCircleSwingsRightInASecondLeftInTwoAndRightAgainWithoutEnd) {
    // Waking waits until the circle is set, because the swing starts in Awake and only if there is
    // a circle.
    device.SuspendWake();
    Entity* slider = Entity::Create("Slider");
    // Half a unit wide.
    auto sprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture>(50, 10), "Slider", 100);
    slider->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
    Entity* circle = Entity::Create("Circle", slider);
    auto* swipe = slider->AddComponent<SwipeIndicatorController>();
    swipe->m_Circle = platform::Ref<Entity>(circle);
    device.ResumeWake();
    // 50 pixels at 100 to the unit are 0.5 units, and 0.5 times 60 is 30.
    EXPECT_FLOAT_EQ(swipe->SwingWidth(), 30.0f);
    struct Leg {
        double at;
        float x;
    };
    double now = 0;
    // The legs take 1, 2, 1, 2 and 1 seconds, so they end at 1, 3, 4, 6 and 7. Each step advances
    // by the difference from the time before.
    for (const Leg& leg : {Leg{1.0, 30}, Leg{3.0, -30}, Leg{4.0, 30}, Leg{6.0, -30}, Leg{7.0, 30}}) {
        SCOPED_TRACE(leg.at);
        device.Advance(leg.at - now);
        now = leg.at;
        EXPECT_NEAR(circle->LocalPosition().x, leg.x, 1.5f);
    }
    // Half a second into a two-second leftward leg, the circle must have left the right end.
    device.Advance(0.5);
    EXPECT_LT(circle->LocalPosition().x, 29.0f) << "on its way back once more";
}

TEST_F(MotionWidgetsTest, TheShakerTremblesAboutTheWakingPoseAndLookAtTransformLooksFromItsTarget) {
    Entity* object = Entity::Create("Trembling");
    // The position is set before the shaker is added, so this is the pose it keeps at wake.
    object->SetLocalPosition({1, 2, 3});
    auto* shaker = object->AddComponent<TransformShaker>();
    shaker->position.amount = 0.05f;
    shaker->position.frequency = 2.0f;
    shaker->rotation.amount = 5.0f;
    shaker->Reshake();
    device.Advance(1.0);
    const float away = glm::distance(object->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_GT(away, 0.0f) << "it trembles";
    EXPECT_LT(away, 0.2f) << "about where it woke";

    Entity* target = Entity::Create("Target");
    target->SetPosition({0, 0, -2});
    Entity* looker = Entity::Create("Looker");
    auto* look = looker->AddComponent<LookAtTransform>();
    look->m_Target = platform::Ref<Entity>(target);
    device.StepFrames(1);
    // From the target at z = -2 to the looker at the origin the direction is +z.
    EXPECT_NEAR(looker->Forward().z, 1.0f, 1e-4f) << "forward runs from the target through it";
    target->SetPosition({2, 0, 0});
    device.StepFrames(1);
    EXPECT_NEAR(looker->Forward().z, 1.0f, 1e-4f) << "once only without updates";
    look->m_LookOnUpdate = true;
    device.StepFrames(1);
    // The target is now at x = 2, so the line from it to the origin runs along -x.
    EXPECT_NEAR(looker->Forward().x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace tessel
