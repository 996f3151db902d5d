/*
 * Feeds a LaunchPad made-up pointer events on a simulated device and records what OnSwipe sends
 * out. One test runs in order through a tap, a swipe with a second finger in the way and a touch
 * that does not move, so each check of the list's size counts the events since the listener was
 * added.
 */
#include "pet/objects/LaunchPad.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

struct Swipe {
    glm::vec2 vector;
    float speed;
};

TEST(LaunchPad, ATapThrowsGentlyUpAndASwipeIsKeptNearTheVerticalWithItsSpeed) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* eye = platform::Entity::Create("Eye");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<platform::Camera>();
    auto* pad = platform::Entity::Create("LaunchPad")->AddComponent<LaunchPad>();
    platform::events::PointerEventData finger;
    pad->OnPointerClick(finger);  // nobody listens yet: nothing to tell
    std::vector<Swipe> swipes;
    LaunchPad::OnSwipe->Add([&](glm::vec2 vector, float speed) { swipes.push_back({vector, speed}); });

    pad->OnPointerClick(finger);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].vector, glm::vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(swipes[0].speed, 0.15f);

    // Positions are written as viewport fractions and multiplied by the screen size, so the swipe
    // measures (0.4, 0.4) before the sideways limit cuts x to 0.2.
    const glm::vec2 screen(static_cast<float>(camera->ScreenWidth()),
                           static_cast<float>(camera->ScreenHeight()));
    const glm::vec2 from = glm::vec2(0.5f, 0.2f) * screen;
    const glm::vec2 to = glm::vec2(0.9f, 0.6f) * screen;
    finger.pointerId = 3;
    finger.position = from;
    pad->OnPointerDown(finger);
    platform::events::PointerEventData other;
    other.pointerId = 4;
    other.position = to;
    pad->OnPointerDown(other);  // a second finger is not followed
    pad->OnPointerUp(other);
    EXPECT_EQ(swipes.size(), 1u);
    device.Advance(0.5);
    finger.position = to;
    pad->OnPointerUp(finger);
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_NEAR(swipes[1].vector.y, 0.4f, 1e-3f);
    EXPECT_NEAR(swipes[1].vector.x, 0.2f, 1e-3f) << "sideways at most half the height";
    // The vector (0.2, 0.4) is about 0.447 long and took 0.5 s; that is 0.894 per second, above
    // the 0.1 floor, and 0.128 after the division by 7.
    const float length = glm::length(swipes[1].vector);
    EXPECT_NEAR(swipes[1].speed, std::max(0.1f, length / 0.5f) / 7.0f, 0.01f);
    EXPECT_EQ(pad->pointerId, LaunchPad::DEFAULT_POINTER_ID);

    finger.position = from;
    pad->OnPointerDown(finger);
    pad->OnPointerUp(finger);
    EXPECT_EQ(swipes.size(), 2u) << "a touch that does not move is no swipe";
    // The listener holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    LaunchPad::OnSwipe->Clear();
}

}  // namespace
}  // namespace tessel
