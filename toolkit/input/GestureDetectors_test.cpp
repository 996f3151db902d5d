/*
 * Drives the swipe and full-screen tap detectors with hand-made pointer events and simulated key
 * presses, then checks which events come out. The fixture sets up a device, a 1000 by 600
 * orthographic camera tagged as the main one, and the swipe detector with a known threshold.
 * ListenToSwipes routes the two swipe events into the raised and touches vectors, which tests
 * compare after a Down and Up pair or after stepping frames. The tap test hooks up its own
 * listeners one at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"
#include "toolkit/input/CardinalSwipeDetector.h"
#include "toolkit/input/FullScreenTapDetector.h"

namespace Kettleforge {
namespace {

using platform::events::PointerEventData;

class GestureTest : public ::testing::Test {
protected:
    GestureTest() : scope(&device) {
        platform::Entity* eye = platform::Entity::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<platform::Camera>();
        camera->SetScreenSize(1000, 600);
        camera->orthographic = true;
        camera->orthographicSize = 3;  // 6 units high, 10 wide: 100 pixels a unit
        swipes = CardinalSwipeDetector::Instance();
        // A fraction of the screen width: 0.1 of 1000 pixels, so a drag has to exceed 100 pixels
        // to count.
        swipes->minDistanceToCountSwipe = 0.1f;
    }

    // Not part of the constructor, because one test needs a release that happens while nothing
    // listens.
    void ListenToSwipes() {
        CardinalSwipeDetector::SwipeEvent->Add([this](glm::vec2 swipe) { raised.push_back(swipe); });
        CardinalSwipeDetector::TouchBegin->Add([this](glm::vec2 at) { touches.push_back(at); });
    }
    static PointerEventData Pointer(int id, glm::vec2 at) {
        PointerEventData data;
        data.pointerId = id;
        data.position = at;
        return data;
    }
    void Down(int id, glm::vec2 at) {
        PointerEventData data = Pointer(id, at);
        swipes->OnPointerDown(data);
    }
    void Up(int id, glm::vec2 at) {
        PointerEventData data = Pointer(id, at);
        swipes->OnPointerUp(data);
    }

    // Declared before scope, which takes its address: members are built in this order and
    // destroyed in reverse, so the device outlives the scope.
    platform::Device device;
    platform::DeviceScope scope;
    platform::Camera* camera = nullptr;
    CardinalSwipeDetector* swipes = nullptr;
    std::vector<glm::vec2> raised;
    std::vector<glm::vec2> touches;
};

TEST_F(GestureTest, ASwipeIsMeasuredAgainstTheScreenWidthOnBothAxes) {
    ListenToSwipes();
    struct Case {
        glm::vec2 movement;  // screen y grows upward
        std::optional<glm::vec2> swipe;
    };
    // {100, 0} lies exactly on the threshold and gives nothing, while -101 counts. {0, 90} gives
    // nothing because 90 / 1000 is 0.09; against the height of 600 it would be 0.15 and count.
    // Equal movements such as {200, 200} go to the vertical axis.
    const Case cases[] = {
        {{150, -40}, glm::vec2(1, 0)},    {{80, 0}, std::nullopt},        {{200, 200}, glm::vec2(0, 1)},
        {{-200, -200}, glm::vec2(0, -1)}, {{-101, 30}, glm::vec2(-1, 0)}, {{100, 0}, std::nullopt},
        {{0, 90}, std::nullopt},          {{20, 110}, glm::vec2(0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.movement.x << ", " << c.movement.y);
        raised.clear();
        Down(3, {500, 300});
        Up(3, glm::vec2(500, 300) + c.movement);
        if (c.swipe) {
            EXPECT_THAT(raised, ::testing::ElementsAre(*c.swipe));
        } else {
            EXPECT_TRUE(raised.empty());
        }
        // A release ends tracking even when it was too short for a swipe; otherwise the next Down
        // would be ignored as a second finger.
        EXPECT_EQ(swipes->TrackedPointerId(), CardinalSwipeDetector::DEFAULT_POINTER_ID);
    }
    EXPECT_EQ(touches.size(), std::size(cases));
    EXPECT_EQ(touches[0], glm::vec2(500, 300));
}

TEST_F(GestureTest, OnlyTheFirstPointerIsTracked) {
    ListenToSwipes();
    Down(1, {100, 100});
    Down(2, {900, 100});  // a second finger
    EXPECT_EQ(touches.size(), 1u);
    EXPECT_EQ(swipes->TrackedPointerId(), 1);
    // Measured from the first finger's start at (100, 100) this would be a swipe of 400 pixels up,
    // so a mix-up of pointers would show.
    Up(2, {100, 500});
    EXPECT_TRUE(raised.empty()) << "the second finger's release evaluates nothing";
    EXPECT_EQ(swipes->TrackedPointerId(), 1);
    Up(1, {400, 100});
    EXPECT_THAT(raised, ::testing::ElementsAre(glm::vec2(1, 0)));
}

TEST_F(GestureTest, WithoutListenersAReleaseRaisesNothingAndStillEndsTracking) {
    Down(7, {0, 0});
    Up(7, {500, 0});
    EXPECT_EQ(swipes->TrackedPointerId(), CardinalSwipeDetector::DEFAULT_POINTER_ID);
    // Hooked up only after pointer 7 is released, so the one swipe expected below has to be
    // pointer 8's.
    ListenToSwipes();
    Down(8, {0, 0});
    Up(8, {500, 0});
    EXPECT_THAT(raised, ::testing::ElementsAre(glm::vec2(1, 0)));
}

TEST_F(GestureTest, ADisabledDetectorKeepsTrackingButRaisesNothingUntilItsTimeIsUp) {
    ListenToSwipes();
    swipes->Disable(0.5f);
    Down(1, {0, 0});
    EXPECT_EQ(swipes->TrackedPointerId(), 1) << "still tracked";
    Up(1, {500, 0});
    EXPECT_TRUE(touches.empty());
    EXPECT_TRUE(raised.empty());
    device.Advance(0.4);
    EXPECT_FALSE(swipes->IsEnabled());
    // 0.4 seconds fall short of the 0.5 asked for; with these 0.15 the total is 0.55.
    device.Advance(0.15);
    EXPECT_TRUE(swipes->IsEnabled());
    Down(1, {0, 0});
    Up(1, {0, -500});
    EXPECT_THAT(raised, ::testing::ElementsAre(glm::vec2(0, -1)));
    EXPECT_GT(CardinalSwipeDetector::FrameCount(), 30);
}

TEST_F(GestureTest, ArrowKeysSwipeInTheEditorOnlyAndOnceAFrame) {
    ListenToSwipes();
    platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(device);
    input.PressKey(platform::KeyCode::LeftArrow, 1);
    // Runs past the one-frame press before isEditor is set, so it can't count as an editor swipe.
    device.StepFrames(2);
    EXPECT_TRUE(raised.empty()) << "not outside the editor";

    device.Application().isEditor = true;
    struct Case {
        platform::KeyCode key;
        glm::vec2 swipe;
    };
    for (const Case& c :
         {Case{platform::KeyCode::LeftArrow, {-1, 0}}, Case{platform::KeyCode::RightArrow, {1, 0}},
          Case{platform::KeyCode::UpArrow, {0, 1}}, Case{platform::KeyCode::DownArrow, {0, -1}}}) {
        raised.clear();
        input.PressKey(c.key, 3);  // held for three frames, one swipe
        // One frame longer than the key is held, so it is up again before the next case.
        device.StepFrames(4);
        EXPECT_THAT(raised, ::testing::ElementsAre(c.swipe)) << static_cast<int>(c.key);
    }
    raised.clear();
    // Down is pressed first and right still wins, so the order of the presses doesn't decide.
    input.PressKey(platform::KeyCode::DownArrow, 1);
    input.PressKey(platform::KeyCode::RightArrow, 1);
    device.StepFrames(2);
    EXPECT_THAT(raised, ::testing::ElementsAre(glm::vec2(1, 0))) << "at most one a frame, right before down";
}

TEST_F(GestureTest, ATapGivesTheCameraWorldPoint) {
    FullScreenTapDetector* taps = FullScreenTapDetector::Instance();
    PointerEventData at = Pointer(0, {750, 150});
    taps->OnPointerClick(at);  // no listeners: nothing to compute
    std::vector<glm::vec3> tapped;
    std::vector<glm::vec3> pressed;
    FullScreenTapDetector::TapEvent->Add([&](glm::vec3 p) { tapped.push_back(p); });
    taps->OnPointerClick(at);
    FullScreenTapDetector::PointerDownEvent->Add([&](glm::vec3 p) { pressed.push_back(p); });
    taps->OnPointerDown(at);
    ASSERT_EQ(tapped.size(), 1u);
    // (750 - 500) / 100 is 2.5 and (150 - 300) / 100 is -1.5; z is the camera's own -10.
    EXPECT_NEAR(glm::length(tapped[0] - glm::vec3(2.5f, -1.5f, -10)), 0.0f, 1e-4f);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], tapped[0]);
}

}  // namespace
}  // namespace Kettleforge
